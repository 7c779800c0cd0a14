#include "Shared1/mfc/controls/ShellFunctions.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"

#include <QProcess>

namespace zyl {

std::string &FileBrowserProgram() {
    static std::string program = "xdg-open";
    return program;
}

int ShowInExplorer(const std::string &path) {
    // The desktop's browser opens folders; a file is shown by its folder.
    const std::string folder = zyl_filesystem::PathFromFilename(path, 0);
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(folder.empty() ? path : folder, native))
        return 0;
    const feedback::BusyScope busy(feedback::GetBusySignal());
    QProcess::startDetached(QString::fromStdString(FileBrowserProgram()),
                            {QString::fromStdString(native.string())});
    return 0;
}

void SplitPathToFront(std::deque<std::string> &parts, const std::string &text) {
    std::string rest = text;
    for (auto cut = rest.rfind('\\'); cut != std::string::npos; cut = rest.rfind('\\')) {
        parts.push_front(rest.substr(cut));
        rest.erase(cut);
    }
    parts.push_front(rest);
}

} // namespace zyl
