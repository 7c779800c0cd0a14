#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

#include <functional>
#include <string>

namespace zyl::opengl {

// The one process-wide table of the GL entry points beyond OpenGL 1.1, with
// a flag per group that is true exactly when every entry point of the group
// was found. An entry point that was found stays usable even when others of
// its group are missing; callers test the pointer they call.
class AddOns {
  public:
    using Resolver = std::function<void *(const char *name)>;

    // The table, loaded on the first call from the current device's context.
    static AddOns &Get();
    // Loads the process table through the resolver, with a context current.
    static AddOns &Load(const Resolver &resolve);

    bool hasActiveTexture = true;
    bool hasWindowPos = true;
    bool hasShaderObjects = true;
    bool hasFrameBufferObjects = true;
    bool hasPointSprites = true;
    double glVersion = 0;
    std::string glVersionText;
    // The wrap mode of the program's textures.
    int clampMode = 0;

    // Places the raster position at a window pixel; false when it falls
    // outside the viewport, so that callers skip their glDrawPixels.
    bool WindowPos2i(int x, int y) const;
    bool WindowPosFallback(double x, double y, double z) const;
    // Leaves the text unchanged when the object has no log.
    void GetInfoLog(unsigned object, std::string &log) const;
    void Uniform1i(int location, int value) const;
    void Uniform2f(int location, float first, float second) const;
    bool HasFrameBufferObjects() const { return hasFrameBufferObjects; }

    PFNGLACTIVETEXTUREARBPROC glActiveTextureARB = nullptr;

    PFNGLWINDOWPOS2DPROC glWindowPos2d = nullptr;
    PFNGLWINDOWPOS2DVPROC glWindowPos2dv = nullptr;
    PFNGLWINDOWPOS2FPROC glWindowPos2f = nullptr;
    PFNGLWINDOWPOS2FVPROC glWindowPos2fv = nullptr;
    PFNGLWINDOWPOS2IPROC glWindowPos2i = nullptr;
    PFNGLWINDOWPOS2IVPROC glWindowPos2iv = nullptr;
    PFNGLWINDOWPOS2SPROC glWindowPos2s = nullptr;
    PFNGLWINDOWPOS2SVPROC glWindowPos2sv = nullptr;
    PFNGLWINDOWPOS3DPROC glWindowPos3d = nullptr;
    PFNGLWINDOWPOS3DVPROC glWindowPos3dv = nullptr;
    PFNGLWINDOWPOS3FPROC glWindowPos3f = nullptr;
    PFNGLWINDOWPOS3FVPROC glWindowPos3fv = nullptr;
    PFNGLWINDOWPOS3IPROC glWindowPos3i = nullptr;
    PFNGLWINDOWPOS3IVPROC glWindowPos3iv = nullptr;
    PFNGLWINDOWPOS3SPROC glWindowPos3s = nullptr;
    PFNGLWINDOWPOS3SVPROC glWindowPos3sv = nullptr;

    PFNGLATTACHOBJECTARBPROC glAttachObjectARB = nullptr;
    PFNGLCOMPILESHADERARBPROC glCompileShaderARB = nullptr;
    PFNGLCREATEPROGRAMOBJECTARBPROC glCreateProgramObjectARB = nullptr;
    PFNGLCREATESHADEROBJECTARBPROC glCreateShaderObjectARB = nullptr;
    PFNGLDELETEOBJECTARBPROC glDeleteObjectARB = nullptr;
    PFNGLDETACHOBJECTARBPROC glDetachObjectARB = nullptr;
    PFNGLGETATTRIBLOCATIONARBPROC glGetAttribLocationARB = nullptr;
    PFNGLGETUNIFORMLOCATIONARBPROC glGetUniformLocationARB = nullptr;
    PFNGLGETINFOLOGARBPROC glGetInfoLogARB = nullptr;
    PFNGLGETOBJECTPARAMETERIVARBPROC glGetObjectParameterivARB = nullptr;
    PFNGLLINKPROGRAMARBPROC glLinkProgramARB = nullptr;
    PFNGLSHADERSOURCEARBPROC glShaderSourceARB = nullptr;
    PFNGLUNIFORM1IARBPROC glUniform1iARB = nullptr;
    PFNGLUNIFORM1IVARBPROC glUniform1ivARB = nullptr;
    PFNGLUNIFORM2FARBPROC glUniform2fARB = nullptr;
    PFNGLUSEPROGRAMOBJECTARBPROC glUseProgramObjectARB = nullptr;
    PFNGLVERTEXATTRIB1DARBPROC glVertexAttrib1dARB = nullptr;
    PFNGLDISABLEVERTEXATTRIBARRAYARBPROC glDisableVertexAttribArrayARB = nullptr;
    PFNGLENABLEVERTEXATTRIBARRAYARBPROC glEnableVertexAttribArrayARB = nullptr;
    PFNGLVERTEXATTRIBPOINTERARBPROC glVertexAttribPointerARB = nullptr;

    PFNGLBINDFRAMEBUFFEREXTPROC glBindFramebufferEXT = nullptr;
    PFNGLBINDRENDERBUFFEREXTPROC glBindRenderbufferEXT = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC glCheckFramebufferStatusEXT = nullptr;
    PFNGLDELETEFRAMEBUFFERSEXTPROC glDeleteFramebuffersEXT = nullptr;
    PFNGLDELETERENDERBUFFERSEXTPROC glDeleteRenderbuffersEXT = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFEREXTPROC glFramebufferRenderbufferEXT = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DEXTPROC glFramebufferTexture2DEXT = nullptr;
    PFNGLGENFRAMEBUFFERSEXTPROC glGenFramebuffersEXT = nullptr;
    PFNGLGENRENDERBUFFERSEXTPROC glGenRenderbuffersEXT = nullptr;
    PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVEXTPROC glGetFramebufferAttachmentParameterivEXT =
        nullptr;
    PFNGLISFRAMEBUFFEREXTPROC glIsFramebufferEXT = nullptr;
    PFNGLISRENDERBUFFEREXTPROC glIsRenderbufferEXT = nullptr;
    PFNGLRENDERBUFFERSTORAGEEXTPROC glRenderbufferStorageEXT = nullptr;

    PFNGLSTRINGMARKERGREMEDYPROC glStringMarkerGREMEDY = nullptr;
    PFNGLBINDBUFFERARBPROC glBindBufferARB = nullptr;
    PFNGLBUFFERDATAARBPROC glBufferDataARB = nullptr;
    PFNGLDELETEBUFFERSARBPROC glDeleteBuffersARB = nullptr;
    PFNGLGENBUFFERSARBPROC glGenBuffersARB = nullptr;
    PFNGLMAPBUFFERARBPROC glMapBufferARB = nullptr;
    PFNGLUNMAPBUFFERARBPROC glUnmapBufferARB = nullptr;
};

// The number at the start of a GL_VERSION text, 0 when there is none.
double ParseGlVersion(const char *versionText);
// Whether "GL_ARB_point_sprite" stands in the extension string as a whole
// name, at the start or after a blank and before a blank or the end.
bool HasPointSpriteExtension(const char *extensions);

} // namespace zyl::opengl
