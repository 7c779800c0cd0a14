// The report of the system-information program, read for the OpenGL version
// and the required extensions.
#include "FuzzTarget.h"

#include "shared/graphics/OpenGLInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = yvd_fuzz::WriteScratchFile("sysinfo.txt", data, size);
    zyl::opengl::OpenGLInfo info;
    const bool supported = info.ParseOpenGLInfo(path);
    if (supported)
        for (const auto &extension : info.RequiredExtensions())
            if (!extension.found)
                yvd_fuzz::Fail("a supported report without a required extension");
    return 0;
}
