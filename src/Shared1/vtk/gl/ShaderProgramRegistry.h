#pragma once

#include <memory>
#include <string>
#include <vector>

// The process's GLSL programs by name, and the one in use. Every entry point
// is called only when the extension table holds it. User-interface thread.
class ShaderProgramRegistry {
  public:
    // A compiled shader; its GL object goes with its last owner.
    class Shader {
      public:
        explicit Shader(unsigned handle) : m_handle(handle) {}
        ~Shader();
        Shader(const Shader &) = delete;
        Shader &operator=(const Shader &) = delete;
        unsigned Handle() const { return m_handle; }

      private:
        unsigned m_handle;
    };

    // A program and its shaders; detached and deleted with its last owner.
    class Program {
      public:
        Program(std::string name, unsigned handle) : m_name(std::move(name)), m_handle(handle) {}
        ~Program();
        Program(const Program &) = delete;
        Program &operator=(const Program &) = delete;
        const std::string &Name() const { return m_name; }
        unsigned Handle() const { return m_handle; }
        bool IsLinked() const { return m_linked; }
        const std::vector<std::shared_ptr<Shader>> &Shaders() const { return m_shaders; }

      private:
        friend class ShaderProgramRegistry;
        std::string m_name;
        unsigned m_handle;
        std::vector<std::shared_ptr<Shader>> m_shaders;
        bool m_linked = false;
    };

    static ShaderProgramRegistry &Instance();

    // A new program has no shaders and is unlinked; `existed` tells which.
    std::shared_ptr<Program> FindOrCreateProgram(const std::string &name, bool &existed);
    // Kind 0 vertex, 1 fragment; a compile failure shows the shader's log.
    std::shared_ptr<Shader> CreateShader(const std::string &source, int kind);
    // False for an empty shader.
    bool AttachShader(Program &program, const std::shared_ptr<Shader> &shader);
    // Links on first use (a failure shows the log); unknown names only stop
    // the current program.
    void UseProgram(const std::string &name);
    void StopProgram();
    const std::shared_ptr<Program> &CurrentProgram() const { return m_current; }
    // Lets every program go, with their GL objects, while the context that
    // made them is still current.
    void Clear();

  private:
    std::vector<std::shared_ptr<Program>> m_programs;
    std::shared_ptr<Program> m_current;
};
