#include "shared/mfc/ui/ApplicationError.h"

#include "Shared1/mfc/controls/MainFrame.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"

#include <algorithm>

std::string ApplicationErrorTitle(const std::string *frameCaption) {
    if (!frameCaption)
        return "Application Error";
    return frameCaption->substr(0, std::min<std::size_t>(frameCaption->find('-'), 255));
}

int ShowApplicationError(const std::string &message) {
    zyl::mfc::MessageBoxRequest request;
    request.text = message;
    request.type = zyl::mfc::MB_OK | zyl::mfc::MB_ICONEXCLAMATION;
    if (const zyl::CMainFrame *frame = zyl::CMainFrame::GetMainFrame()) {
        const std::string caption = frame->windowTitle().toStdString();
        request.title = ApplicationErrorTitle(&caption);
    } else {
        request.title = ApplicationErrorTitle(nullptr);
    }
    const auto &showBox = zyl::mfc::MessageBoxFunctionSlot();
    return showBox ? showBox(request) : zyl::mfc::IDOK;
}
