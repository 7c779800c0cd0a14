#include "Shared1/util/StatusPrompt.h"

#include "BuildTexts.h"

#include <utility>

namespace zyl {

namespace {
StatusMessageWindow &PromptWindow() {
    static StatusMessageWindow window;
    return window;
}
} // namespace

void SetStatusMessageWindow(StatusMessageWindow window) { PromptWindow() = std::move(window); }

void SetStatusMessage(const char *text, int code, int pane) {
    if (PromptWindow() && (pane == 0 || pane == 1))
        PromptWindow()(pane, code, text);
}

int ClearStatusMessage() { return PromptWindow() ? PromptWindow()(0, 0, nullptr) : 0; }

std::function<bool(const std::string &address)> &UrlOpenerHook() {
    static std::function<bool(const std::string &)> opener;
    return opener;
}

bool OpenUrl(const std::string &target) { return UrlOpenerHook() && UrlOpenerHook()(target); }

// The addresses are built by appends: the optimiser warns falsely on chains
// of +.
bool OpenHelpPage(const std::string &title) {
    std::string address = yvd_build::kHelpWikiAddress;
    address += "index.php?title=";
    address += title;
    return OpenUrl(address);
}

bool SearchHelp(const std::string &text) {
    std::string address = yvd_build::kHelpWikiAddress;
    address += "zyl/Special:Search?search=";
    address += text;
    address += "&go=Go";
    return OpenUrl(address);
}

} // namespace zyl
