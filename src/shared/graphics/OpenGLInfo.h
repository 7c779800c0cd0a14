#pragma once

#include <string>
#include <vector>

namespace zyl::opengl {

// Whether the system's OpenGL library supports what the graphics layer
// uses, asked of the system-information program beside ours, whose report
// is also attached to crash reports.
class OpenGLInfo {
  public:
    // The program that writes the report, in the program folder.
    static constexpr const char *kSysInfoProgram = "sys_info";

    struct RequiredExtension {
        std::string name;
        bool found = false;
    };

    OpenGLInfo();

    // The folder of the running program with its trailing separator.
    const std::string &GetProgramFolder();
    // Tests run the program of another folder.
    void SetProgramFolder(const std::string &folder) { m_programFolder = folder; }

    // Runs the program for a new report and attaches the report to crash
    // reports in place of the one before; false when it fails.
    bool QueryOpenGLInfo(std::string &reportPath);
    // True when the report's OpenGL section gives a version of at least 1.5
    // and names every required extension.
    bool ParseOpenGLInfo(const std::string &reportPath);
    bool CheckOpenGLSupport();

    const std::vector<RequiredExtension> &RequiredExtensions() const { return m_required; }

  private:
    std::string m_programFolder;
    std::vector<RequiredExtension> m_required;
};

} // namespace zyl::opengl
