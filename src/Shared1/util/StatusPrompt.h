#pragma once

#include <functional>
#include <string>

namespace zyl {

// The main window's prompt bar as the prompt functions reach it: shows or
// clears (code 0) a pane and answers 1 when it was handled.
using StatusMessageWindow = std::function<int(int pane, int code, const char *text)>;

// Stored by the application during start-up; never reset.
void SetStatusMessageWindow(StatusMessageWindow window);
// Code 1 shows the text with its flag set, 2 with it cleared, 0 clears.
// Only panes 0 and 1 exist; nothing happens without a prompt window.
void SetStatusMessage(const char *text, int code, int pane);
// Clears pane 0; 0 without a prompt window.
int ClearStatusMessage();

// Opens an address in the user's default browser; the ui layer installs the
// desktop's opener, tests replace it.
std::function<bool(const std::string &address)> &UrlOpenerHook();
// False when nothing could open the address (or no opener is installed).
bool OpenUrl(const std::string &target);
// The help wiki's page of that title, the title unchanged.
bool OpenHelpPage(const std::string &title);
// The wiki's search for the text, which goes straight to a page of that name.
bool SearchHelp(const std::string &text);

} // namespace zyl
