#include "Shared1/mfc/pptooltip/PPLinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace zyl {

std::function<bool(const QUrl &)> &LinkOpenFunctionSlot() {
    static std::function<bool(const QUrl &)> open = [](const QUrl &url) {
        return QDesktopServices::openUrl(url);
    };
    return open;
}

bool OpenLinkTarget(const std::string &target) {
    const QUrl url(QString::fromStdString(target), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto"))
        return false;
    return LinkOpenFunctionSlot() && LinkOpenFunctionSlot()(url);
}

} // namespace zyl
