#include "platform/gl/SurfacelessGlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <stdexcept>

namespace platform {

namespace {

[[noreturn]] void Fail(const std::string &step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    throw std::runtime_error("EGL surfaceless context: " + step + " failed (" + code + ")");
}

template <typename Function> Function Resolve(const char *name) {
    auto function = reinterpret_cast<Function>(eglGetProcAddress(name));
    if (!function)
        throw std::runtime_error(std::string("OpenGL entry point missing: ") + name);
    return function;
}

// The surfaceless display is one per process: it is terminated with the
// last context made on it, not under the contexts still alive.
int g_liveSurfacelessContexts = 0;

} // namespace

struct SurfacelessGlContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
};

SurfacelessGlContext::SurfacelessGlContext(int width, int height)
    : m_egl(std::make_unique<Egl>()), m_width(width), m_height(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("EGL surfaceless context: size must be positive");

    auto getPlatformDisplay = Resolve<PFNEGLGETPLATFORMDISPLAYEXTPROC>("eglGetPlatformDisplayEXT");
    m_egl->display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (m_egl->display == EGL_NO_DISPLAY)
        Fail("eglGetPlatformDisplayEXT");
    if (!eglInitialize(m_egl->display, nullptr, nullptr))
        Fail("eglInitialize");
    ++g_liveSurfacelessContexts;
    if (!eglBindAPI(EGL_OPENGL_API))
        Fail("eglBindAPI");

    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // Surfaceless displays may offer no config; a context without one is
    // allowed through EGL_KHR_no_config_context.
    eglChooseConfig(m_egl->display, configAttributes, &config, 1, &configCount);
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    m_egl->context = eglCreateContext(m_egl->display, configCount > 0 ? config : EGL_NO_CONFIG_KHR,
                                      EGL_NO_CONTEXT, contextAttributes);
    if (m_egl->context == EGL_NO_CONTEXT)
        Fail("eglCreateContext");
    if (!eglMakeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_egl->context))
        Fail("eglMakeCurrent");

    auto genFramebuffers = Resolve<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers");
    auto genRenderbuffers = Resolve<PFNGLGENRENDERBUFFERSPROC>("glGenRenderbuffers");
    auto bindRenderbuffer = Resolve<PFNGLBINDRENDERBUFFERPROC>("glBindRenderbuffer");
    auto renderbufferStorage = Resolve<PFNGLRENDERBUFFERSTORAGEPROC>("glRenderbufferStorage");
    auto framebufferRenderbuffer =
        Resolve<PFNGLFRAMEBUFFERRENDERBUFFERPROC>("glFramebufferRenderbuffer");
    auto checkFramebufferStatus =
        Resolve<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus");
    m_egl->bindFramebuffer = Resolve<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");

    genFramebuffers(1, &m_egl->framebuffer);
    m_egl->bindFramebuffer(GL_FRAMEBUFFER, m_egl->framebuffer);
    genRenderbuffers(1, &m_egl->colour);
    bindRenderbuffer(GL_RENDERBUFFER, m_egl->colour);
    renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_egl->colour);
    genRenderbuffers(1, &m_egl->depth);
    bindRenderbuffer(GL_RENDERBUFFER, m_egl->depth);
    renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            m_egl->depth);
    if (checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("EGL surfaceless context: framebuffer incomplete");
    glViewport(0, 0, width, height);
}

SurfacelessGlContext::~SurfacelessGlContext() {
    if (m_egl->context != EGL_NO_CONTEXT) {
        eglMakeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_egl->context);
        auto deleteFramebuffers = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(
            eglGetProcAddress("glDeleteFramebuffers"));
        auto deleteRenderbuffers = reinterpret_cast<PFNGLDELETERENDERBUFFERSPROC>(
            eglGetProcAddress("glDeleteRenderbuffers"));
        if (deleteFramebuffers && deleteRenderbuffers) {
            deleteFramebuffers(1, &m_egl->framebuffer);
            GLuint renderbuffers[] = {m_egl->colour, m_egl->depth};
            deleteRenderbuffers(2, renderbuffers);
        }
        eglMakeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_egl->display, m_egl->context);
    }
    if (m_egl->display != EGL_NO_DISPLAY && --g_liveSurfacelessContexts == 0)
        eglTerminate(m_egl->display);
}

bool SurfacelessGlContext::MakeCurrent() {
    if (!eglMakeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_egl->context))
        Fail("eglMakeCurrent");
    m_egl->bindFramebuffer(GL_FRAMEBUFFER, m_egl->framebuffer);
    return true;
}

bool SurfacelessGlContext::IsCurrent() const { return eglGetCurrentContext() == m_egl->context; }

void *SurfacelessGlContext::GetProcAddress(const char *name) const {
    return reinterpret_cast<void *>(eglGetProcAddress(name));
}

void SurfacelessGlContext::DoneCurrent() {
    eglMakeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

std::string SurfacelessGlContext::Renderer() const {
    const auto *text = reinterpret_cast<const char *>(glGetString(GL_RENDERER));
    return text ? text : "";
}

} // namespace platform
