#include "Shared1/vtk/gl/ShaderProgramRegistry.h"

#include "Shared1/opengl/AddOns.h"
#include "shared/general/gen_messages.h"

#include <algorithm>

namespace {

const zyl::opengl::AddOns &ShaderEntryPoints() { return zyl::opengl::AddOns::Get(); }

void ShowShaderLog(unsigned object) {
    std::string log;
    ShaderEntryPoints().GetInfoLog(object, log);
    gnShowMessage(gnMessageInformation, log, false);
}

int ObjectParameter(unsigned object, GLenum parameter) {
    GLint value = 0;
    if (ShaderEntryPoints().glGetObjectParameterivARB)
        ShaderEntryPoints().glGetObjectParameterivARB(object, parameter, &value);
    return value;
}

} // namespace

ShaderProgramRegistry::Shader::~Shader() {
    if (m_handle != 0 && ShaderEntryPoints().glDeleteObjectARB)
        ShaderEntryPoints().glDeleteObjectARB(m_handle);
}

ShaderProgramRegistry::Program::~Program() {
    const auto &gl = ShaderEntryPoints();
    if (gl.glDetachObjectARB)
        for (const auto &shader : m_shaders)
            gl.glDetachObjectARB(m_handle, shader->Handle());
    m_shaders.clear();
    if (m_handle != 0 && gl.glDeleteObjectARB)
        gl.glDeleteObjectARB(m_handle);
}

ShaderProgramRegistry &ShaderProgramRegistry::Instance() {
    static ShaderProgramRegistry registry;
    return registry;
}

std::shared_ptr<ShaderProgramRegistry::Program>
ShaderProgramRegistry::FindOrCreateProgram(const std::string &name, bool &existed) {
    const auto found = std::find_if(m_programs.begin(), m_programs.end(),
                                    [&](const auto &program) { return program->Name() == name; });
    existed = found != m_programs.end();
    if (existed)
        return *found;
    const auto &gl = ShaderEntryPoints();
    const unsigned handle = gl.glCreateProgramObjectARB ? gl.glCreateProgramObjectARB() : 0;
    m_programs.push_back(std::make_shared<Program>(name, handle));
    return m_programs.back();
}

std::shared_ptr<ShaderProgramRegistry::Shader>
ShaderProgramRegistry::CreateShader(const std::string &source, int kind) {
    const auto &gl = ShaderEntryPoints();
    unsigned handle = 0;
    if (gl.glCreateShaderObjectARB)
        handle =
            gl.glCreateShaderObjectARB(kind == 0 ? GL_VERTEX_SHADER_ARB : GL_FRAGMENT_SHADER_ARB);
    if (gl.glShaderSourceARB) {
        const GLcharARB *text = source.c_str();
        gl.glShaderSourceARB(handle, 1, &text, nullptr);
    }
    if (gl.glCompileShaderARB)
        gl.glCompileShaderARB(handle);
    if (ObjectParameter(handle, GL_OBJECT_COMPILE_STATUS_ARB) == 0)
        ShowShaderLog(handle);
    return std::make_shared<Shader>(handle);
}

bool ShaderProgramRegistry::AttachShader(Program &program, const std::shared_ptr<Shader> &shader) {
    if (!shader)
        return false;
    if (ShaderEntryPoints().glAttachObjectARB)
        ShaderEntryPoints().glAttachObjectARB(program.m_handle, shader->Handle());
    program.m_shaders.push_back(shader);
    program.m_linked = false;
    return true;
}

void ShaderProgramRegistry::UseProgram(const std::string &name) {
    StopProgram();
    const auto found = std::find_if(m_programs.begin(), m_programs.end(),
                                    [&](const auto &program) { return program->Name() == name; });
    if (found == m_programs.end())
        return;
    m_current = *found;
    const auto &gl = ShaderEntryPoints();
    Program &program = *m_current;
    if (!program.m_linked && !program.m_shaders.empty()) {
        if (gl.glLinkProgramARB)
            gl.glLinkProgramARB(program.m_handle);
        const int status = ObjectParameter(program.m_handle, GL_OBJECT_LINK_STATUS_ARB);
        if (status == 0)
            ShowShaderLog(program.m_handle);
        program.m_linked = status != 0;
    }
    if (gl.glUseProgramObjectARB)
        gl.glUseProgramObjectARB(program.m_handle);
}

void ShaderProgramRegistry::StopProgram() {
    if (ShaderEntryPoints().glUseProgramObjectARB)
        ShaderEntryPoints().glUseProgramObjectARB(0);
    m_current.reset();
}

void ShaderProgramRegistry::Clear() {
    StopProgram();
    m_programs.clear();
}
