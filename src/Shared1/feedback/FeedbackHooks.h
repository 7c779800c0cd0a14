#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>

namespace zyl::feedback {

class ProgressControl;

// A cursor of the ui layer; 0 is none.
using Cursor = std::uintptr_t;

// While set, the busy actions write trace tokens here instead of changing
// anything on the screen.
extern std::stringstream *TraceStream;

// Called after the busy cursor changes; the application refreshes its main
// window's caption.
extern std::function<void()> CursorChangedHook;
// Makes the wait cursor current and returns the cursor that was current.
extern std::function<Cursor()> WaitCursorHook;
// Makes the given cursor current again.
extern std::function<void(Cursor)> RestoreCursorHook;
// Shows a text in a pane of the main window's status prompt; a null text
// (with `given` false) clears the pane.
extern std::function<void(const char *text, bool given, int pane)> StatusTextHook;
// Stores the application's progress control in its argument; leaves it as it
// was when there is none.
extern std::function<void(std::shared_ptr<ProgressControl> &control)> ProgressControlHook;

} // namespace zyl::feedback

namespace feedback = zyl::feedback;
