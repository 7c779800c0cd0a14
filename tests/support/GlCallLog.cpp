#include "support/GlCallLog.h"

#include <GL/gl.h>
#include <dlfcn.h>

#include <cstdint>
#include <sstream>

namespace {

bool g_glCallLogOn = false;
std::vector<std::string> g_glCallLog;

template <typename... Args> void LogGlCall(const char *name, Args... args) {
    if (!g_glCallLogOn)
        return;
    std::ostringstream text;
    text << name << '(';
    bool first = true;
    [[maybe_unused]] const auto add = [&](auto value) {
        text << (first ? "" : ",") << value;
        first = false;
    };
    (add(args), ...);
    text << ')';
    g_glCallLog.push_back(text.str());
}

template <typename Function> Function RealGlFunction(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

namespace yvd_test {

void StartGlCallLog() {
    g_glCallLog.clear();
    g_glCallLogOn = true;
}

void StopGlCallLog() { g_glCallLogOn = false; }

const std::vector<std::string> &GlCallLog() { return g_glCallLog; }

int CountGlCalls(const std::string &prefix) {
    int count = 0;
    for (const auto &call : g_glCallLog)
        count += call.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

} // namespace yvd_test

// Defined in the test program, these come before the GL library's own for
// every library of the program; each logs and passes the call on.
#define YVD_LOGGED_GL_CALL(name, parameters, arguments)                                            \
    extern "C" void name parameters {                                                              \
        static const auto real = RealGlFunction<void(*) parameters>(#name);                        \
        LogGlCall(#name, YVD_UNPACK arguments);                                                    \
        real arguments;                                                                            \
    }
#define YVD_UNPACK(...) __VA_ARGS__

YVD_LOGGED_GL_CALL(glBegin, (GLenum mode), (mode))
YVD_LOGGED_GL_CALL(glVertex2d, (GLdouble x, GLdouble y), (x, y))
YVD_LOGGED_GL_CALL(glVertex2i, (GLint x, GLint y), (x, y))
YVD_LOGGED_GL_CALL(glVertex3d, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))
YVD_LOGGED_GL_CALL(glNormal3d, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))
YVD_LOGGED_GL_CALL(glPushAttrib, (GLbitfield mask), (mask))
YVD_LOGGED_GL_CALL(glCallList, (GLuint list), (list))
YVD_LOGGED_GL_CALL(glEnable, (GLenum cap), (cap))
YVD_LOGGED_GL_CALL(glDisable, (GLenum cap), (cap))
YVD_LOGGED_GL_CALL(glPolygonOffset, (GLfloat factor, GLfloat units), (factor, units))
YVD_LOGGED_GL_CALL(glLineWidth, (GLfloat width), (width))

extern "C" void glEnd() {
    static const auto real = RealGlFunction<void (*)()>("glEnd");
    LogGlCall("glEnd");
    real();
}

extern "C" void glFinish() {
    static const auto real = RealGlFunction<void (*)()>("glFinish");
    LogGlCall("glFinish");
    real();
}

YVD_LOGGED_GL_CALL(glPushClientAttrib, (GLbitfield mask), (mask))
YVD_LOGGED_GL_CALL(glEnableClientState, (GLenum array), (array))
YVD_LOGGED_GL_CALL(glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))
YVD_LOGGED_GL_CALL(glNormal3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
YVD_LOGGED_GL_CALL(glTexCoord1d, (GLdouble s), (s))

// The indices' address as a number, so a test can tell which run was drawn.
extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void *indices) {
    static const auto real =
        RealGlFunction<void (*)(GLenum, GLsizei, GLenum, const void *)>("glDrawElements");
    LogGlCall("glDrawElements", mode, count, type, reinterpret_cast<std::uintptr_t>(indices));
    real(mode, count, type, indices);
}

extern "C" void glPopClientAttrib() {
    static const auto real = RealGlFunction<void (*)()>("glPopClientAttrib");
    LogGlCall("glPopClientAttrib");
    real();
}

extern "C" void glFlush() {
    static const auto real = RealGlFunction<void (*)()>("glFlush");
    LogGlCall("glFlush");
    real();
}

extern "C" void glPopAttrib() {
    static const auto real = RealGlFunction<void (*)()>("glPopAttrib");
    LogGlCall("glPopAttrib");
    real();
}

#undef YVD_LOGGED_GL_CALL
#undef YVD_UNPACK
