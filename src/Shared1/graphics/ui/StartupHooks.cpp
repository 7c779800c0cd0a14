#include "Shared1/graphics/ui/StartupHooks.h"

#include "Shared1/filesystem/TempDirectory.h"
#include "Shared1/mfc/controls/ControlCallbacks.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "zylng/misc/ZyLog.h"

void InstallLogCallbacks() {
    zyl::ZyLog::SetLogFilePathFunction(&LogFilePath);
    zyl::ZyLog::Instance().SetReportFunction([](const std::string &message,
                                                const std::string &details,
                                                ZY_SEVERITY::severity_level_enum severity) {
        ShowLogMessage(message, details, severity);
    });
}

void InstallControlCallbacks() { zyl::mfc_ns::InstallRKWCallbacks(); }

void ShowLogMessage(const std::string &message, const std::string &details, int kind) {
    // The message routines' kinds: 0 information, 2 warning, 3 error.
    const int boxKind = kind == ZY_SEVERITY::gui_info        ? 0
                        : kind == ZY_SEVERITY::gui_attention ? 2
                                                             : 3;
    zyl::mfc::ShowMessage(boxKind, details.empty() ? message : message + "\n\n" + details);
}

std::string LogFilePath() {
    try {
        return zyl_filesystem::TempDirectoryStd() + "debug.log";
    } catch (int) {
        return {};
    }
}
