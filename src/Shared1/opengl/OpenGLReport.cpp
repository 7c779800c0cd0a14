#include "Shared1/opengl/OpenGLReport.h"

#include "platform/gl/SurfacelessGlContext.h"

#include <GL/gl.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zyl::opengl {

namespace {

std::string GlStringOrEmpty(GLenum name) {
    const auto *text = reinterpret_cast<const char *>(glGetString(name));
    return text ? text : "";
}

} // namespace

bool WriteOpenGLReport(const std::string &path, std::string &problem) {
    std::ostringstream report;
    try {
        platform::SurfacelessGlContext context(16, 16);
        if (!context.MakeCurrent()) {
            problem = "the OpenGL context cannot be made current";
            return false;
        }
        report << "OpenGL:\n";
        report << "Vendor: " << GlStringOrEmpty(GL_VENDOR) << "\n";
        report << "Renderer: " << GlStringOrEmpty(GL_RENDERER) << "\n";
        report << "Version: " << GlStringOrEmpty(GL_VERSION) << "\n";
        report << "Extensions:\n";
        std::istringstream extensions(GlStringOrEmpty(GL_EXTENSIONS));
        for (std::string name; extensions >> name;)
            report << name << "\n";
        context.DoneCurrent();
    } catch (const std::runtime_error &error) {
        problem = error.what();
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << report.str();
    file.close();
    if (!file) {
        problem = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace zyl::opengl
