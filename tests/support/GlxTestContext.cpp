#include "support/GlxTestContext.h"

#include <GL/glx.h>

#include <stdexcept>

namespace yvd_test {

namespace {

// One connection for the whole test program, opened on first use.
Display *TestDisplay() {
    static Display *const display = XOpenDisplay(nullptr);
    return display;
}

} // namespace

struct GlxTestContext::Glx {
    Display *display = nullptr;
    GLXPbuffer surface = 0;
    GLXContext context = nullptr;
};

GlxTestContext::GlxTestContext(int width, int height)
    : m_glx(std::make_unique<Glx>()), m_width(width), m_height(height) {
    m_glx->display = TestDisplay();
    if (!m_glx->display)
        throw std::runtime_error("no X display for a GLX context");
    const int attributes[] = {GLX_DRAWABLE_TYPE,
                              GLX_PBUFFER_BIT,
                              GLX_RENDER_TYPE,
                              GLX_RGBA_BIT,
                              GLX_RED_SIZE,
                              8,
                              GLX_GREEN_SIZE,
                              8,
                              GLX_BLUE_SIZE,
                              8,
                              GLX_ALPHA_SIZE,
                              8,
                              GLX_DEPTH_SIZE,
                              24,
                              None};
    int count = 0;
    GLXFBConfig *configs =
        glXChooseFBConfig(m_glx->display, DefaultScreen(m_glx->display), attributes, &count);
    if (!configs || count == 0)
        throw std::runtime_error("no GLX frame buffer configuration");
    const int pbuffer[] = {GLX_PBUFFER_WIDTH, width, GLX_PBUFFER_HEIGHT, height, None};
    m_glx->surface = glXCreatePbuffer(m_glx->display, configs[0], pbuffer);
    m_glx->context = glXCreateNewContext(m_glx->display, configs[0], GLX_RGBA_TYPE, nullptr, True);
    XFree(configs);
    if (!m_glx->surface || !m_glx->context)
        throw std::runtime_error("no GLX context");
}

GlxTestContext::~GlxTestContext() {
    glXMakeContextCurrent(m_glx->display, None, None, nullptr);
    glXDestroyContext(m_glx->display, m_glx->context);
    glXDestroyPbuffer(m_glx->display, m_glx->surface);
}

bool GlxTestContext::MakeCurrent() {
    return glXMakeContextCurrent(m_glx->display, m_glx->surface, m_glx->surface, m_glx->context);
}

void GlxTestContext::DoneCurrent() { glXMakeContextCurrent(m_glx->display, None, None, nullptr); }

bool GlxTestContext::IsCurrent() const { return glXGetCurrentContext() == m_glx->context; }

void *GlxTestContext::GetProcAddress(const char *name) const {
    return reinterpret_cast<void *>(glXGetProcAddress(reinterpret_cast<const GLubyte *>(name)));
}

} // namespace yvd_test
