#include "shared/general/gen_messages.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/filesystem/PathParts.h"
#include "shared/mfc/EGraphicsWindowRefreshPauser.h"
#include "zylng/misc/TestSwitches.h"

#include <sstream>

namespace {

void ReplaceAll(std::string &text, const std::string &from, const std::string &to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

gnMessageHooks &gnGetMessageHooks() {
    static gnMessageHooks hooks;
    return hooks;
}

void zyl::AskForText(const std::string &title, const std::string &prompt, std::string &text,
                     bool &cancelled) {
    std::string edited = text;
    const auto &ask = gnGetMessageHooks().askText;
    cancelled = !ask || !ask(title, prompt, edited);
    if (!cancelled)
        text = edited;
}

void gnBeep() {
    if (const auto &beep = gnGetMessageHooks().beep)
        beep();
}

void gnShowMessage(int kind, const std::string &text, bool beep) {
    const gnMessageHooks &hooks = gnGetMessageHooks();
    if (beep)
        gnBeep();
    if (hooks.showMessage)
        hooks.showMessage(kind, text);
}

void gnReportOutOfMemory(const char *routine) {
    const gnMessageHooks &hooks = gnGetMessageHooks();
    for (int i = 0; i < 2; ++i) {
        if (hooks.beep)
            hooks.beep();
        if (hooks.flushDrawing)
            hooks.flushDrawing();
    }
    gnShowMessage(gnMessageError,
                  std::string("This machine does not have enough memory to continue ") +
                      "this operation.  Save your data and exit. (" + (routine ? routine : "") +
                      ")",
                  false);
}

void gnReportCannotOpenFile(const std::string &path) {
    gnShowMessage(gnMessageError,
                  "ERROR:  Could not open file: '" + zyl_filesystem::FilenameFromPath(path) + "'",
                  false);
}

void gnReportCannotOpenFileChars(const char *path) { gnReportCannotOpenFile(path ? path : ""); }

bool gnShowText(const char *text, const char *caption, const char *heading) {
    // Silent mode: a text box would stop an unattended run.
    if (zyl::MessagesSuppressed())
        return true;
    std::string shown = text ? text : "";
    ReplaceAll(shown, "\r\n", "\n");
    ReplaceAll(shown, "\n", "\r\n");
    if (gnGetMessageHooks().showText)
        gnGetMessageHooks().showText(shown, caption ? caption : "", heading ? heading : "");
    return true;
}

bool gnShowErrorList(bool show) {
    zyl::ErrorStack &stack = zyl::ErrorStack::Instance();
    if (stack.Empty())
        return false;
    zyl::EGraphicsWindowRefreshPauser pauser;
    pauser.TakePendingRefreshes();
    if (show) {
        std::ostringstream errors;
        stack.Print(errors);
        gnShowText(errors.str().c_str(), "Errors", "The following errors were encountered:");
    }
    return true;
}
