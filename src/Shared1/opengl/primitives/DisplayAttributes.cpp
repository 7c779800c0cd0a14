#include "Shared1/opengl/primitives/DisplayAttributes.h"

#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/Segregated1dTexture.h"

#include <GL/gl.h>

#include <iostream>

namespace zyl::opengl::dsp_att {

void Base::Restore() {
    if (m_trace)
        *m_trace << ":base,";
}

Color::Color(const Color4 &colour) : Derived(GL_ENABLE_BIT | GL_CURRENT_BIT), m_colour(colour) {}

void Color::Apply() {
    if (auto *trace = TraceStream())
        *trace << "color:=" << m_colour.ToColorRef() << ",";
    const GLubyte bytes[] = {m_colour.r, m_colour.g, m_colour.b, m_colour.f};
    glColor4ubv(bytes);
    if (m_colour.f < 255) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

bool Color::EqualValues(const Color &other) const { return m_colour == other.m_colour; }

ImageTexture::ImageTexture(unsigned textureId)
    : Derived(GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT), m_textureId(textureId) {}

void ImageTexture::Apply() {
    auto *trace = TraceStream();
    if (trace)
        *trace << "texture:,";
    if (m_textureId == 0)
        return;
    if (trace)
        *trace << "texId=" << m_textureId << ",";
    glColor4ub(255, 255, 255, 255);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_textureId);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GEQUAL, 0.05f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

bool ImageTexture::EqualValues(const ImageTexture &other) const {
    return m_textureId == other.m_textureId;
}

Line::Line(float width, unsigned short stipplePattern, int stippleFactor, float tolerance)
    : Derived(GL_LINE_BIT), m_stipplePattern(stipplePattern), m_width(width),
      m_stippleFactor(stippleFactor), m_tolerance(tolerance) {}

void Line::Apply() {
    auto *trace = TraceStream();
    if (trace)
        *trace << "line:,width=" << m_width << ",";
    if (m_stipplePattern != 0xFFFF) {
        if (trace)
            *trace << "scale=" << m_stippleFactor << ","
                   << "stipple=" << static_cast<unsigned>(m_stipplePattern) << ",";
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(m_stippleFactor, m_stipplePattern);
    }
    glLineWidth(static_cast<float>(m_width * GetLineWidthScale()));
}

bool Line::EqualValues(const Line &other) const {
    return m_stipplePattern == other.m_stipplePattern && m_stippleFactor == other.m_stippleFactor &&
           other.m_width > m_width - m_tolerance && other.m_width < m_width + m_tolerance;
}

Surface::Surface(const StippleMask *customPattern, int stippleIndex)
    : Derived(GL_POLYGON_BIT), m_stippleIndex(stippleIndex),
      m_hasCustomPattern(customPattern != nullptr) {
    if (customPattern)
        m_customPattern = *customPattern;
}

void Surface::Apply() {
    if (auto *trace = TraceStream())
        *trace << "surface:,stipple=" << m_stippleIndex << ",fill=" << (m_fill ? 1 : 0) << ",";
    glPolygonMode(GL_FRONT_AND_BACK, m_fill ? GL_FILL : GL_LINE);
    if (m_hasCustomPattern) {
        glPolygonStipple(m_customPattern.data());
        return;
    }
    ApplyFillPatternStipple(m_stippleIndex);
}

void Surface::Restore() {
    if (auto *trace = TraceStream())
        *trace << ":surface,";
}

bool Surface::EqualValues(const Surface &other) const {
    if (m_hasCustomPattern != other.m_hasCustomPattern || m_fill != other.m_fill)
        return false;
    if (m_hasCustomPattern)
        return m_customPattern == other.m_customPattern;
    return m_stippleIndex == other.m_stippleIndex;
}

Point::Point(float size, int symbol, bool flag, float tolerance, ApplyCallback apply,
             RestoreCallback restore)
    : Derived(0), m_size(size), m_symbol(symbol), m_apply(std::move(apply)),
      m_restore(std::move(restore)), m_tolerance(tolerance), m_flag(flag) {}

void Point::Apply() {
    if (auto *trace = TraceStream())
        *trace << "point:,symbol=" << m_symbol << ",size=" << m_size << ",";
    if (m_apply)
        m_apply(m_symbol, m_size, m_flag);
}

void Point::Restore() {
    if (auto *trace = TraceStream())
        *trace << ":point,";
    if (m_restore)
        m_restore();
}

bool Point::EqualValues(const Point &other) const {
    return m_symbol == other.m_symbol && other.m_size > m_size - m_tolerance &&
           other.m_size < m_size + m_tolerance;
}

bool Point::UsesSpriteTexture() const {
    const bool spriteSymbol = m_symbol == 1 || (m_symbol >= 3 && m_symbol <= 16);
    return spriteSymbol && m_size >= 5.0f;
}

Contour::Contour(std::shared_ptr<zyl_graphics::Segregated1dTexture> texture)
    : Derived(0), m_texture(std::move(texture)) {}

void Contour::Apply() {
    auto *trace = TraceStream();
    if (trace)
        *trace << "contour:,";
    if (!m_texture)
        return;
    if (trace)
        *trace << "texture,";
    glColor4ub(255, 255, 255, 255);
    m_texture->Bind();
}

void Contour::Restore() {
    auto *trace = TraceStream();
    if (m_texture) {
        if (trace)
            *trace << "texture,";
        m_texture->Unbind();
    }
    if (trace)
        *trace << ":contour,";
}

bool Contour::EqualValues(const Contour &other) const { return m_texture == other.m_texture; }

void SetLineWidthScale(double scale) { GlState().lineWidthScale = scale; }

double GetLineWidthScale() { return GlState().lineWidthScale; }

} // namespace zyl::opengl::dsp_att
