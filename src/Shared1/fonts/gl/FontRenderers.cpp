#include "Shared1/fonts/gl/FontRenderers.h"

#include "Shared1/fonts/FontFileFinder.h"
#include "Shared1/opengl/TransformStack.h"
#include "Shared1/opengl/View.h"
#include "Shared1/opengl/primitives/AttributeSet.h"
#include "Shared1/opengl/primitives/DisplayAttributes.h"
#include "Shared1/util/WindowText.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/view/vwProjectionKind.h"

#include <FTGL/ftgl.h>
#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <sstream>

namespace zyl::opengl::priv {

namespace {

// The world size of one pixel of the current view.
double FontPixelSize() { return vwHasCurrentView() ? vwGetCurrentView()->GetPixelSize() : 1.0; }

bool FontViewIsPixelsDown() { return vwHasCurrentView() && vwGetViewMode() == 1; }

} // namespace

BaseFont::BaseFont(const std::string &faceName, unsigned size)
    : m_faceName(faceName), m_size(size) {}

BaseFont::~BaseFont() = default;

void BaseFont::Open(std::unique_ptr<FTFont> font, const std::string &path) {
    // An FTGL font that failed to open would draw nothing: it is not kept.
    if (!font || font->Error())
        return;
    m_font = std::move(font);
    m_fileName = path;
    m_font->FaceSize(m_size, 72);
    m_unicode = m_font->CharMap(FT_ENCODING_UNICODE);
}

std::string ConvertFontText(const std::string &text, bool unicodeMap) {
    if (unicodeMap)
        return WindowTextToUtf8(text);
    std::string converted = text;
    for (char &c : converted)
        if (static_cast<unsigned char>(c) >= 128)
            c = '*';
    return converted;
}

std::string BaseFont::ConvertText(const std::string &text) const {
    return ConvertFontText(text, m_unicode);
}

bool BaseFont::GetTextExtent(const std::string &text, float &width, float &height, float &descent,
                             bool exact) const {
    if (!m_font)
        return false;
    const std::string converted = ConvertText(text);
    if (exact) {
        const FTBBox box = m_font->BBox(converted.c_str());
        width = box.Upper().Xf() - box.Lower().Xf();
        height = std::fabs(box.Upper().Yf());
        descent = std::fabs(box.Lower().Yf());
    } else {
        width = m_font->Advance(converted.c_str());
        height = std::fabs(m_font->Ascender());
        descent = std::fabs(m_font->Descender());
    }
    return true;
}

int BackgroundMargin(float textHeight) {
    int margin = static_cast<int>(textHeight * 0.25f);
    if (margin < 2)
        margin += 2;
    return margin;
}

void BaseFont::DrawBackground(const std::string &converted, const Color4 &colour) const {
    dsp_att::PushGlAttribCounted(GL_POLYGON_BIT | GL_CURRENT_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    grPushPolygonOffset(true);
    const FTBBox box = m_font->BBox(converted.c_str());
    const float left = box.Lower().Xf(), bottom = box.Lower().Yf();
    const float right = box.Upper().Xf(), top = box.Upper().Yf();
    const float margin = static_cast<float>(BackgroundMargin(top - bottom));
    glColor4ub(colour.r, colour.g, colour.b, 255);
    glBegin(GL_QUADS);
    glVertex3f(left - margin, bottom - margin, 0);
    glVertex3f(left - margin, top + margin, 0);
    glVertex3f(right + margin, top + margin, 0);
    glVertex3f(right + margin, bottom - margin, 0);
    glEnd();
    grPushPolygonOffset(false);
    glPopAttrib();
}

void RasterFont::Render(const std::string &text, const Pt3d &point, double angle,
                        const Color4 *background) {
    if (!HasFont())
        return;
    try {
        const std::string converted = ConvertText(text);
        grPushPolygonOffset(false);
        if (background) {
            const auto matrix = TransformStack::MakeMatrix(FontViewIsPixelsDown() ? 5 : 6);
            const double pixel = FontPixelSize();
            if (FontViewIsPixelsDown()) {
                matrix->SetScale({1, -1, 1});
            } else {
                matrix->SetScale({pixel, pixel, 1});
                matrix->SetRotation(point, {90 - vwGetTilt(), 0, vwGetRotation()});
            }
            matrix->SetTranslation(point);
            TransformStack::Instance().Push(*matrix, -1);
            DrawBackground(converted, *background);
            TransformStack::Instance().Pop();
        }
        dsp_att::PushGlAttribCounted(GL_LIST_BIT | GL_CURRENT_BIT);
        PrepareGLState();
        glRasterPos3d(point.x, point.y, point.z);
        Font()->Render(converted.c_str(), -1, FTPoint(), FTPoint(), FTGL::RENDER_ALL);
        grPushPolygonOffset(true);
        glPopAttrib();
    } catch (...) {
        static bool told = false;
        if (told)
            return;
        told = true;
        std::ostringstream message;
        message << "ERROR drawing raster font text with:\ntext: " << text << "\npoint: " << point.x
                << "," << point.y << "," << point.z << "\nrotation: " << angle;
        gnShowMessage(gnMessageError, message.str(), false);
    }
}

void VectorFont::Render(const std::string &text, const Pt3d &point, double angle,
                        const Color4 *background) {
    if (!HasFont())
        return;
    const double pixel = FontPixelSize();
    const std::string converted = ConvertText(text);
    const auto matrix = TransformStack::MakeMatrix(6);
    if (FontViewIsPixelsDown()) {
        matrix->SetScale({1, -1, 1});
        matrix->SetRotation(point, {0, 0, -angle});
    } else {
        double yScale = pixel;
        if (vwGetProjectionKind() != vwPlanViewKind)
            yScale /= vwGetZMagnification();
        matrix->SetScale({pixel, yScale, 1});
        matrix->SetRotation(point, {90 - vwGetTilt(), 0, angle + vwGetRotation()});
    }
    matrix->SetTranslation(point);
    TransformStack::Instance().Push(*matrix, -1);
    grPushPolygonOffset(false);
    if (background)
        DrawBackground(converted, *background);
    dsp_att::PushGlAttribCounted(GL_LIST_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT |
                                 GL_POLYGON_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    PrepareGLState();
    Font()->Render(converted.c_str(), -1, FTPoint(), FTPoint(), FTGL::RENDER_ALL);
    grPushPolygonOffset(true);
    TransformStack::Instance().Pop();
    glPopAttrib();
}

namespace {
template <class FtglFont>
std::unique_ptr<FTFont> OpenFtglFont(const std::string &faceName, std::string &path) {
    if (!FontFileFinder::Find(faceName, path))
        return nullptr;
    return std::make_unique<FtglFont>(path.c_str());
}
} // namespace

OutlineFont::OutlineFont(const std::string &faceName, unsigned size) : VectorFont(faceName, size) {
    std::string path;
    Open(OpenFtglFont<FTOutlineFont>(faceName, path), path);
}

void OutlineFont::PrepareGLState() {
    glLineWidth(static_cast<float>(dsp_att::GetLineWidthScale()));
}

PolygonFont::PolygonFont(const std::string &faceName, unsigned size) : VectorFont(faceName, size) {
    std::string path;
    Open(OpenFtglFont<FTPolygonFont>(faceName, path), path);
}

void PolygonFont::PrepareGLState() { glPolygonMode(GL_FRONT_AND_BACK, GL_FILL); }

TextureFont::TextureFont(const std::string &faceName, unsigned size) : VectorFont(faceName, size) {
    std::string path;
    Open(OpenFtglFont<FTTextureFont>(faceName, path), path);
}

void TextureFont::PrepareGLState() {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.2f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

BitmapFont::BitmapFont(const std::string &faceName, unsigned size) : RasterFont(faceName, size) {
    std::string path;
    auto font = OpenFtglFont<FTBitmapFont>(faceName, path);
    if (font && font->Error()) {
        std::ostringstream message;
        message << "Error initializing font: \nFace Name: " << faceName << "\nFilename: " << path
                << "\nm_font: " << reinterpret_cast<std::uintptr_t>(font.get());
        gnShowMessage(gnMessageError, message.str(), false);
    }
    Open(std::move(font), path);
}

PixmapFont::PixmapFont(const std::string &faceName, unsigned size) : RasterFont(faceName, size) {
    std::string path;
    Open(OpenFtglFont<FTPixmapFont>(faceName, path), path);
}

std::unique_ptr<BaseFont> MakeFontRenderer(int type, const std::string &faceName, unsigned size) {
    switch (type) {
    case 1:
        return std::make_unique<OutlineFont>(faceName, size);
    case 2:
        return std::make_unique<PolygonFont>(faceName, size);
    case 3:
        return std::make_unique<TextureFont>(faceName, size);
    case 4:
        return std::make_unique<BitmapFont>(faceName, size);
    case 5:
        return std::make_unique<PixmapFont>(faceName, size);
    default:
        return nullptr;
    }
}

} // namespace zyl::opengl::priv
