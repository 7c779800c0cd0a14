#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zyl::mfc {
struct MenuItem;
}

namespace zyl::logging {

// A window message as the application log sees it: its number, parameters
// and the window it went to.
struct WindowMessage {
    unsigned message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
    std::string windowTitle;
    std::int64_t window = 0;
};

// The log line of a command (273) or mouse-button message; none for other
// messages and for commands that cannot be described.
std::optional<std::string> MessageLogLine(const WindowMessage &message);

// The popups of the main menu that menu commands are looked up in; by
// default the module menu loaded last.
std::function<const std::vector<mfc::MenuItem> *()> &MainMenuHook();
// Whether the Alt key is down now; the window layer installs it.
std::function<bool()> &AltKeyDownHook();

// Creates the process-wide logger on the path when there is none yet, then
// logs the message; with neither a message nor a path, closes the log. With
// the debug switch "zyl_log_test" each line is followed by an empty one.
void LogMessage(const WindowMessage *message, const char *path);

} // namespace zyl::logging
