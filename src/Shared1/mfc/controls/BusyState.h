#pragma once

namespace zyl {

// Shows the wait cursor over every window of the program while a busy
// scope is open, and the cursor from before when the outermost one closes.
void InstallBusyCursorHooks();

// Whether a system command of a window (its close box, Alt+F4) must be
// ignored because the program is busy. With Ctrl held it also frees a busy
// state that a failed operation left behind: the busy count becomes 0 and
// the busy signal is lowered; the command itself is still ignored.
bool IgnoreSystemCommandWhileBusy();

} // namespace zyl
