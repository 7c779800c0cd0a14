#include "Shared1/opengl/Device.h"

#include "Shared1/fonts/gl/FontCache.h"
#include "Shared1/graphics/gl/ZylRenderers.h"
#include "Shared1/opengl/AddOns.h"
#include "Shared1/opengl/DisplayList.h"
#include "Shared1/opengl/FrameBuffers.h"
#include "Shared1/opengl/GlBits.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/PointSprites.h"
#include "Shared1/opengl/View.h"
#include "Shared1/opengl/primitives/AttributeSet.h"
#include "Shared1/util/CustomMessageException.h"
#include "platform/gl/GlContext.h"
#include "shared/general/gnProgressScope.h"
#include "shared/graphics/gl/grDrawBuffer.h"
#include "shared/graphics/gl/grPen.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <vector>

namespace zyl::opengl {

Device::Device() : m_fontCache(std::make_unique<priv::FontCache>()) {
    if (!GlState().currentDevice)
        GlState().currentDevice = this;
}

Device::~Device() {
    const platform::GlContext *window = m_window;
    ReleaseContext();
    if (GlState().currentDevice != this)
        return;
    GlState().currentDevice = nullptr;
    // The main window's picture may have been drawn over: draw it again.
    GlProcessState &state = GlState();
    if (state.mainWindowDevice && state.renderMainWindow) {
        const Device *main = state.mainWindowDevice();
        if (main && main != this && main->Window() != window)
            state.renderMainWindow();
    }
}

bool Device::CreateContext(platform::GlContext *window) {
    if (!window || !window->MakeCurrent())
        return false;
    if (!m_framebuffer.Create(*window, window->Width(), window->Height()))
        return false;
    m_window = window;
    InitGLState();
    try {
        m_pointSprites = std::make_unique<PointSprites>();
    } catch (const CustomMessageException &) {
        m_pointSprites.reset();
    }
    if (!GlState().currentDevice)
        GlState().currentDevice = this;
    GlState().currentDevice->MakeCurrent();
    return true;
}

void Device::InitGLState() {
    const GLfloat black[] = {0, 0, 0, 1};
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glPolygonOffset(1.0f, 1.0f);
    glEnable(GL_POLYGON_OFFSET_FILL);
}

void Device::ReleaseContext() {
    if (!m_window) {
        m_displayLists.clear();
        return;
    }
    // Only what this device made goes: other canvases share names with it.
    m_window->MakeCurrent();
    while (!m_displayLists.empty())
        m_displayLists.erase(m_displayLists.begin());
    m_pointSprites.reset();
    m_fontCache->Clear();
    m_framebuffer.Release();
    m_window->DoneCurrent();
    m_window = nullptr;
    Device *current = GlState().currentDevice;
    if (current && current != this)
        current->MakeCurrent();
}

void Device::MakeCurrent() {
    GlState().currentDevice = this;
    priv::SetCurrentFontCache(m_fontCache.get());
    if (!m_window)
        return;
    if (!m_window->IsCurrent())
        m_window->MakeCurrent();
    m_framebuffer.Bind(m_window->Width(), m_window->Height());
    int width = 0, height = 0;
    ViewportSize(width, height);
    glViewport(0, m_bottomMargin, width, height);
}

void Device::MakeCurrentFixed() {
    MakeCurrent();
    m_fixedSizeMode = true;
}

void Device::ViewportSize(int &width, int &height) const {
    if (m_fixedSizeMode) {
        width = m_fixed.width;
        height = m_fixed.height;
        return;
    }
    GetClientSize(width, height, false);
}

void Device::GetClientSize(int &width, int &height, bool useFixed) const {
    if (!m_window) {
        width = height = 0;
        return;
    }
    if (m_fixedSizeMode && useFixed) {
        width = m_fixed.width;
        height = m_fixed.height;
        return;
    }
    width = std::max(m_window->Width(), 0);
    height = std::max(m_window->Height() - m_bottomMargin, 0);
}

void Device::GetViewport(int &left, int &top, int &right, int &bottom) const {
    if (m_fixedSizeMode) {
        left = m_fixed.left;
        top = m_fixed.top;
        right = m_fixed.right;
        bottom = m_fixed.bottom;
        return;
    }
    left = top = 0;
    GetClientSize(right, bottom, false);
}

void Device::GetViewportOffset(int &first, int &second) const {
    first = m_fixedSizeMode ? 0 : m_bottomMargin;
    second = 0;
}

int Device::SetBottomMargin(int pixels) {
    const int previous = m_bottomMargin;
    m_bottomMargin = pixels;
    return previous;
}

void Device::ResizeView(View &view) {
    if (!m_window)
        return;
    int width = 0, height = 0;
    ViewportSize(width, height);
    if (width == 0 || height == 0)
        return;
    view.SetViewportSize(width, height);
    view.SetViewBox(0, true, 0, 0, 0, 0, 0, 0, false);
}

std::uint32_t Device::SetBackgroundColor(std::uint32_t colour) {
    const std::uint32_t previous = GetBackgroundColor();
    m_background.SetColorRef(colour);
    return previous;
}

void Device::ClearBackground() {
    glClearColor(m_background.r / 255.0f, m_background.g / 255.0f, m_background.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool Device::FinishFrame() {
    grSetPrimitive(0);
    glFlush();
    if (!m_window || !m_framebuffer.IsCreated())
        return false;
    m_framebuffer.CopyBackToFront();
    m_window->RequestPresent();
    grSelectDrawBuffer(1);
    m_frameFinished.Raise();
    return true;
}

int Device::ReadPixelRows(unsigned buffer, GlBits &bits, int column, int firstRow, int width,
                          int rowCount) {
    const int bytesPerPixel = bits.GetBitCount() / 8;
    int recordWidth = 0, recordHeight = 0;
    bits.GetSize(recordWidth, recordHeight);
    // Rows and columns outside the picture are not read.
    width = std::min(width, recordWidth - column);
    rowCount = std::min(rowCount, std::abs(recordHeight) - firstRow);
    if (bytesPerPixel <= 0 || column < 0 || firstRow < 0 || width <= 0 || rowCount <= 0)
        return 0;
    std::vector<std::uint8_t> row(std::size_t(width) * bytesPerPixel);
    std::uint8_t *pixels = bits.Pixels();
    dsp_att::PushGlAttribCounted(GL_PIXEL_MODE_BIT);
    glReadBuffer(CanvasFramebuffer::AttachmentFor(buffer));
    const GLenum format = bytesPerPixel == 3 ? GL_BGR : GL_BGRA;
    for (int i = 0; i < rowCount; ++i) {
        glReadPixels(0, m_bottomMargin + i, width, 1, format, GL_UNSIGNED_BYTE, row.data());
        const std::size_t offset = std::size_t(bytesPerPixel) * recordWidth * (firstRow + i) +
                                   std::size_t(column) * bytesPerPixel;
        std::memcpy(pixels + offset, row.data(), row.size());
    }
    glPopAttrib();
    return 0;
}

std::shared_ptr<FrameBufferBase> Device::CreateFrameBuffer() {
    // The window's size even in fixed-size mode: a larger picture is drawn
    // in tiles of it.
    int width = 0, height = 0;
    GetClientSize(width, height, false);
    const int y = m_fixedSizeMode ? 0 : m_bottomMargin;
    const WindowTarget target{m_framebuffer.Name(), m_window};
    if (AddOns::Get().HasFrameBufferObjects())
        return std::make_shared<FrameBufferObject>(target, 0, y, width, height);
    return std::make_shared<FrameBuffer>(target, GL_BACK, 0, y, width, height);
}

void Device::ReadViewport(unsigned buffer, GlBits &bits) {
    int width = 0, height = 0;
    ViewportSize(width, height);
    const int y = m_fixedSizeMode ? 0 : m_bottomMargin;
    gnProgressScope progress;
    progress.Start();
    // Rows of whole 32-bit words, four pixels at a time.
    width -= width % 4;
    bits.SetSize(width, height);
    bits.SetBitCount(32);
    std::uint8_t *pixels = bits.Pixels();
    dsp_att::PushGlAttribCounted(GL_PIXEL_MODE_BIT);
    glReadBuffer(CanvasFramebuffer::AttachmentFor(buffer));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, y, width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    glPopAttrib();
}

void Device::BeginPointSprite(int kind, float size, bool flag) {
    if (m_pointSprites)
        m_pointSprites->Begin(kind, size, flag);
}

void Device::EndPointSprite() {
    if (m_pointSprites)
        m_pointSprites->End();
}

void Device::SetPointSpriteScale(double scale) { GlState().pointSpriteScale = scale; }

double Device::GetPointSpriteScale() { return GlState().pointSpriteScale; }

int Device::ConnectFrameFinished(std::function<void()> slot) {
    return m_frameFinished.Connect(std::move(slot));
}

void Device::ShowFrontBuffer(unsigned targetFramebuffer, int width, int height) const {
    m_framebuffer.ShowFront(targetFramebuffer, width, height);
}

void Device::SelectDrawBuffer(int buffer, bool both) const {
    m_framebuffer.SelectDrawBuffer(buffer, both);
}

} // namespace zyl::opengl

using zyl::opengl::GlState;

zyl::opengl::Device *grGetCurrentDevice() { return GlState().currentDevice; }

void grBeginPointSprite(int kind, float size, bool flag) {
    if (auto *device = grGetCurrentDevice())
        device->BeginPointSprite(kind, size, flag);
}

void grEndPointSprite() {
    if (auto *device = grGetCurrentDevice())
        device->EndPointSprite();
}

bool grGetDisplayExtents(Pt3d &min, Pt3d &max, const char *nameFilter) {
    min = {DBL_MAX, DBL_MAX, DBL_MAX};
    max = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
    auto *device = grGetCurrentDevice();
    if (!device)
        return false;
    const std::string filter = nameFilter ? nameFilter : "";
    for (const auto &list : device->DisplayLists()) {
        if (!list->IsShown() || !list->IsOpenFlag())
            continue;
        if (!filter.empty() && list->GetName().find(filter) == std::string::npos)
            continue;
        const Pt3d low = list->Min(), high = list->Max();
        min = {std::min(min.x, low.x), std::min(min.y, low.y), std::min(min.z, low.z)};
        max = {std::max(max.x, high.x), std::max(max.y, high.y), std::max(max.z, high.z)};
    }
    // The VTK layers count as one box of all that answer.
    if (zyl::graphics::vtk::ZylRenderers::Exists()) {
        Pt3d layersMin(DBL_MAX, DBL_MAX, DBL_MAX), layersMax(-DBL_MAX, -DBL_MAX, -DBL_MAX);
        bool anyLayer = false;
        for (const auto &layer : zyl::graphics::vtk::ZylRenderers::Instance()->GetRenderers()) {
            Pt3d low, high;
            if (!layer->GetBounds(low, high, filter))
                continue;
            anyLayer = true;
            layersMin = {std::min(layersMin.x, low.x), std::min(layersMin.y, low.y),
                         std::min(layersMin.z, low.z)};
            layersMax = {std::max(layersMax.x, high.x), std::max(layersMax.y, high.y),
                         std::max(layersMax.z, high.z)};
        }
        if (anyLayer) {
            min = {std::min(min.x, layersMin.x), std::min(min.y, layersMin.y),
                   std::min(min.z, layersMin.z)};
            max = {std::max(max.x, layersMax.x), std::max(max.y, layersMax.y),
                   std::max(max.z, layersMax.z)};
        }
    }
    return max.x >= min.x;
}
