#include "source/Preferences/prefOpenGLOption.h"

#include "Shared1/settings/Profile.h"

namespace {
constexpr const char *kGraphicsSection = "Graphics";
constexpr const char *kOpenGLOptionEntry = "OpenGL Graphics Option";
} // namespace

int prefGetOpenGLOption() {
    return zyl::settings::GetProfileInt(kGraphicsSection, kOpenGLOptionEntry, 1);
}

void prefSetOpenGLOption(int mode) {
    zyl::settings::WriteProfileInt(kGraphicsSection, kOpenGLOptionEntry, mode);
}
