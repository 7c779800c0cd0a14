#include "shared/mfc/AppServices.h"

#include "shared/general/gen_messages.h"
#include "shared/mfc/FrameMessages.h"

namespace {
bool &ClosingFlag() {
    static bool closing = false;
    return closing;
}
int &LoadedMenuNumber() {
    static int number = -1;
    return number;
}
std::vector<std::string> &ArgumentList() {
    static std::vector<std::string> arguments;
    return arguments;
}
} // namespace

FrameMessageHandler &FrameMessageHook() {
    static FrameMessageHandler handler;
    return handler;
}

std::intptr_t appSendFrameMessage(int message, std::intptr_t wParam, std::intptr_t lParam) {
    const FrameMessageHandler &handler = FrameMessageHook();
    return handler ? handler(message, wParam, lParam) : 0;
}

bool appHasMainFrame() { return static_cast<bool>(FrameMessageHook()); }

void appMarkClosing() { ClosingFlag() = true; }

bool IsAppClosing() { return ClosingFlag(); }

int appLoadMainMenu(int menu, bool force) {
    if (!force && menu == LoadedMenuNumber())
        return 0;
    if (appSendFrameMessage(frame_messages::kLoadModuleMenu, menu) != 0)
        return 1;
    LoadedMenuNumber() = menu;
    return 0;
}

int appGetMainMenuNumber() { return LoadedMenuNumber(); }

void appShowModuleToolBar(int module) {
    appSendFrameMessage(frame_messages::kShowDynamicToolbar, module);
}

void frameSetRecentFileCount(int count) {
    appSendFrameMessage(frame_messages::kSetRecentFileCount, count);
}

void appAddRecentFile(const std::string &path) {
    appSendFrameMessage(frame_messages::kEnsureRecentPlaceholder);
    appSendFrameMessage(frame_messages::kAddRecentFile, reinterpret_cast<std::intptr_t>(&path));
}

void appReplaceText(std::string &text, const std::string &pattern, const std::string &replacement) {
    if (pattern.empty())
        return;
    const auto at = text.find(pattern);
    if (at != std::string::npos)
        text.replace(at, pattern.size(), replacement);
}

void appSetArguments(std::vector<std::string> arguments) { ArgumentList() = std::move(arguments); }

int appGetArgumentCount() { return static_cast<int>(ArgumentList().size()); }

std::string appGetArgument(int index) {
    if (index < 0 || index >= appGetArgumentCount())
        return {};
    return ArgumentList()[static_cast<std::size_t>(index)];
}

bool appSaveViewImage(const std::function<void()> &, const std::string &fileName, double, bool,
                      int format, int, int, int) {
    if (format < 0 || format > 3 || fileName.empty())
        return false;
    // No canvas renders views into files yet.
    gnBeep();
    return false;
}
