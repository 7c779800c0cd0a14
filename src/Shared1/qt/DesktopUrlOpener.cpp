#include "Shared1/util/StatusPrompt.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Loading the window layer gives the prompt functions the desktop's browser.
const bool g_desktopUrlOpenerInstalled = [] {
    zyl::UrlOpenerHook() = [](const std::string &address) {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    };
    return true;
}();

} // namespace
