#include "Shared1/opengl/AddOns.h"

#include "Shared1/logging/DebugLog.h"
#include "Shared1/opengl/Device.h"
#include "platform/gl/GlContext.h"

#include <GL/glu.h>

#include <charconv>
#include <cstring>
#include <memory>

namespace zyl::opengl {

namespace {

std::unique_ptr<AddOns> &ProcessAddOns() {
    static std::unique_ptr<AddOns> table;
    return table;
}

template <class Function>
bool ResolveAddOn(const AddOns::Resolver &resolve, const char *name, Function &slot) {
    slot = reinterpret_cast<Function>(resolve(name));
    return slot != nullptr;
}

// Each marker is looked for once per process; off wins over on.
bool SpriteSupportAfterDebugMarkers(bool found) {
    static const bool forcedOn = DebugSwitchIsOn("zyl_sprite_support_true");
    static const bool forcedOff = DebugSwitchIsOn("zyl_sprite_support_false");
    if (forcedOn)
        found = true;
    if (forcedOff)
        found = false;
    return found;
}

const char *AddOnGlText(GLenum name) {
    const auto *text = reinterpret_cast<const char *>(glGetString(name));
    return text ? text : "";
}

} // namespace

double ParseGlVersion(const char *versionText) {
    double version = 0;
    const char *end = versionText + std::strlen(versionText);
    std::from_chars(versionText, end, version, std::chars_format::fixed);
    return version;
}

bool HasPointSpriteExtension(const char *extensions) {
    static constexpr char name[] = "GL_ARB_point_sprite";
    constexpr std::size_t length = sizeof(name) - 1;
    for (const char *at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name)) {
        const bool startsWhole = at == extensions || at[-1] == ' ';
        const bool endsWhole = at[length] == ' ' || at[length] == '\0';
        if (startsWhole && endsWhole)
            return true;
    }
    return false;
}

AddOns &AddOns::Get() {
    if (!ProcessAddOns()) {
        const auto *device = grGetCurrentDevice();
        const platform::GlContext *context = device ? device->Window() : nullptr;
        Load([context](const char *name) {
            return context ? context->GetProcAddress(name) : nullptr;
        });
    }
    return *ProcessAddOns();
}

AddOns &AddOns::Load(const Resolver &resolve) {
    auto table = std::make_unique<AddOns>();
    AddOns &t = *table;
    t.glVersionText = AddOnGlText(GL_VERSION);
    t.glVersion = ParseGlVersion(t.glVersionText.c_str());
    t.clampMode = t.glVersion < 1.2 ? GL_CLAMP : GL_CLAMP_TO_EDGE;

    bool found = true;
#define ZYL_ADD_ON(name) found = ResolveAddOn(resolve, #name, t.name) && found
    ZYL_ADD_ON(glActiveTextureARB);
    t.hasActiveTexture = found;

    found = true;
    ZYL_ADD_ON(glWindowPos2d);
    ZYL_ADD_ON(glWindowPos2dv);
    ZYL_ADD_ON(glWindowPos2f);
    ZYL_ADD_ON(glWindowPos2fv);
    ZYL_ADD_ON(glWindowPos2i);
    ZYL_ADD_ON(glWindowPos2iv);
    ZYL_ADD_ON(glWindowPos2s);
    ZYL_ADD_ON(glWindowPos2sv);
    ZYL_ADD_ON(glWindowPos3d);
    ZYL_ADD_ON(glWindowPos3dv);
    ZYL_ADD_ON(glWindowPos3f);
    ZYL_ADD_ON(glWindowPos3fv);
    ZYL_ADD_ON(glWindowPos3i);
    ZYL_ADD_ON(glWindowPos3iv);
    ZYL_ADD_ON(glWindowPos3s);
    ZYL_ADD_ON(glWindowPos3sv);
    t.hasWindowPos = found;

    found = true;
    ZYL_ADD_ON(glAttachObjectARB);
    ZYL_ADD_ON(glCompileShaderARB);
    ZYL_ADD_ON(glCreateProgramObjectARB);
    ZYL_ADD_ON(glCreateShaderObjectARB);
    ZYL_ADD_ON(glDeleteObjectARB);
    ZYL_ADD_ON(glDetachObjectARB);
    ZYL_ADD_ON(glGetAttribLocationARB);
    ZYL_ADD_ON(glGetUniformLocationARB);
    ZYL_ADD_ON(glGetInfoLogARB);
    ZYL_ADD_ON(glGetObjectParameterivARB);
    ZYL_ADD_ON(glLinkProgramARB);
    ZYL_ADD_ON(glShaderSourceARB);
    ZYL_ADD_ON(glUniform1iARB);
    ZYL_ADD_ON(glUniform1ivARB);
    ZYL_ADD_ON(glUniform2fARB);
    ZYL_ADD_ON(glUseProgramObjectARB);
    ZYL_ADD_ON(glVertexAttrib1dARB);
    ZYL_ADD_ON(glDisableVertexAttribArrayARB);
    ZYL_ADD_ON(glEnableVertexAttribArrayARB);
    ZYL_ADD_ON(glVertexAttribPointerARB);
    t.hasShaderObjects = found;

    found = true;
    ZYL_ADD_ON(glBindFramebufferEXT);
    ZYL_ADD_ON(glBindRenderbufferEXT);
    ZYL_ADD_ON(glCheckFramebufferStatusEXT);
    ZYL_ADD_ON(glDeleteFramebuffersEXT);
    ZYL_ADD_ON(glDeleteRenderbuffersEXT);
    ZYL_ADD_ON(glFramebufferRenderbufferEXT);
    ZYL_ADD_ON(glFramebufferTexture2DEXT);
    ZYL_ADD_ON(glGenFramebuffersEXT);
    ZYL_ADD_ON(glGenRenderbuffersEXT);
    ZYL_ADD_ON(glGetFramebufferAttachmentParameterivEXT);
    ZYL_ADD_ON(glIsFramebufferEXT);
    ZYL_ADD_ON(glIsRenderbufferEXT);
    ZYL_ADD_ON(glRenderbufferStorageEXT);
    t.hasFrameBufferObjects = found;

    t.hasPointSprites =
        SpriteSupportAfterDebugMarkers(HasPointSpriteExtension(AddOnGlText(GL_EXTENSIONS)));

    ZYL_ADD_ON(glStringMarkerGREMEDY);
    ZYL_ADD_ON(glBindBufferARB);
    ZYL_ADD_ON(glBufferDataARB);
    ZYL_ADD_ON(glDeleteBuffersARB);
    ZYL_ADD_ON(glGenBuffersARB);
    ZYL_ADD_ON(glMapBufferARB);
    ZYL_ADD_ON(glUnmapBufferARB);
#undef ZYL_ADD_ON

    ProcessAddOns() = std::move(table);
    return *ProcessAddOns();
}

bool AddOns::WindowPos2i(int x, int y) const {
    if (glWindowPos2i) {
        glWindowPos2i(x, y);
        return true;
    }
    return WindowPosFallback(x, y, 0);
}

bool AddOns::WindowPosFallback(double x, double y, double z) const {
    GLint viewport[4];
    GLdouble modelView[16], projection[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    GLdouble ox = 0, oy = 0, oz = 0;
    gluUnProject(x, y, z, modelView, projection, viewport, &ox, &oy, &oz);
    glRasterPos3d(ox, oy, oz);
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    return valid == GL_TRUE;
}

void AddOns::GetInfoLog(unsigned object, std::string &log) const {
    if (!glGetObjectParameterivARB || !glGetInfoLogARB)
        return;
    GLint length = 0;
    glGetObjectParameterivARB(object, GL_OBJECT_INFO_LOG_LENGTH_ARB, &length);
    if (length < 1)
        return;
    std::string buffer(static_cast<std::size_t>(length), '\0');
    glGetInfoLogARB(object, length, nullptr, buffer.data());
    log.assign(buffer.c_str());
}

void AddOns::Uniform1i(int location, int value) const {
    if (glUniform1iARB)
        glUniform1iARB(location, value);
}

void AddOns::Uniform2f(int location, float first, float second) const {
    if (glUniform2fARB)
        glUniform2fARB(location, first, second);
}

} // namespace zyl::opengl
