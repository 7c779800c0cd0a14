#include "shared/graphics/OpenGLInfo.h"

#include "Shared1/filesystem/ExecutableFolder.h"
#include "Shared1/sys_utils/CrashReportLogFiles.h"
#include "Shared1/sys_utils/RunProcess.h"
#include "Shared1/sys_utils/SysInfoFileName.h"

#include <atomic>
#include <charconv>
#include <fstream>

namespace zyl::opengl {

namespace {

// The program only makes one context and lists its strings.
constexpr std::chrono::seconds kSysInfoTimeout{60};

std::atomic<int> &SysInfoQueryCounter() {
    static std::atomic<int> counter{0};
    return counter;
}

std::string &AttachedSysInfoReport() {
    static std::string path;
    return path;
}

// The three characters after "Version: " as a number; none when they are
// not one.
bool ReadReportVersion(const std::string &line, std::size_t marker, double &version) {
    const std::size_t start = marker + 9;
    if (start >= line.size())
        return false;
    const std::string text = line.substr(start, 3);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

OpenGLInfo::OpenGLInfo() {
    for (const char *name : {"GL_ARB_multitexture", "GL_ARB_window_pos", "GL_ARB_vertex_shader",
                             "GL_EXT_framebuffer_object", "GL_ARB_point_sprite"})
        m_required.push_back({name, false});
}

const std::string &OpenGLInfo::GetProgramFolder() {
    if (m_programFolder.empty())
        m_programFolder = zyl_filesystem::ExecutableFolder();
    return m_programFolder;
}

bool OpenGLInfo::QueryOpenGLInfo(std::string &reportPath) {
    const std::string report = zyl::sys_utils::GetSysInfoFileName(++SysInfoQueryCounter());
    if (report.empty())
        return false;
    const std::string folder = GetProgramFolder();
    int exitCode = -1;
    if (zyl::sys_utils::RunProcess({folder + kSysInfoProgram, "batchmode", report}, folder,
                                   kSysInfoTimeout,
                                   exitCode) != zyl::sys_utils::RunOutcome::Ended ||
        exitCode != 0)
        return false;
    reportPath = report;
    std::string &attached = AttachedSysInfoReport();
    if (!attached.empty())
        BT_DeleteLogFile(attached);
    attached = report;
    BT_AddLogFile(attached);
    return true;
}

bool OpenGLInfo::ParseOpenGLInfo(const std::string &reportPath) {
    std::ifstream report(reportPath);
    if (!report)
        return false;
    bool inSection = false;
    for (std::string line; std::getline(report, line);) {
        if (!inSection && line.find("OpenGL:") == std::string::npos)
            continue;
        inSection = true;
        const std::size_t marker = line.find("Version:");
        if (marker != std::string::npos) {
            double version = 0;
            // A version that is no number is no version we support.
            if (!ReadReportVersion(line, marker, version) || version < 1.5)
                return false;
        }
        for (RequiredExtension &extension : m_required)
            if (extension.name.empty() || line.find(extension.name) != std::string::npos)
                extension.found = true;
    }
    for (const RequiredExtension &extension : m_required)
        if (!extension.found && !extension.name.empty())
            return false;
    return true;
}

bool OpenGLInfo::CheckOpenGLSupport() {
    std::string report;
    return QueryOpenGLInfo(report) && ParseOpenGLInfo(report);
}

} // namespace zyl::opengl
