#pragma once

#include <functional>

namespace zyl::mfc {

// Opens the developer's debug console once per process, and only when the
// marker file "debug_zyl_debug.dbg" is in the settings folder's "debug"
// folder (looked for on the first call only): the standard streams become
// unbuffered and in step with the C++ streams, then the installed window
// opener shows them.
void OpenDebugConsole();

// What shows the console; the window layer installs it.
std::function<void()> &DebugConsoleWindowOpener();

} // namespace zyl::mfc
