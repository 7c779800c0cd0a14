#pragma once

#include "Shared1/feedback/ProgressControl.h"

#include <functional>
#include <memory>

enum {
    GN_PROGRESS_BEGIN = 0,
    GN_PROGRESS_UPDATE = 1,
    GN_PROGRESS_SET_TEXT = 2,
    GN_PROGRESS_END = 3,
};

// Processes the pending window messages while holding back graphics
// redraws; installed by the ui layer.
extern std::function<void()> gnPumpMessagesHook;

// Registers the main window's progress control; an empty pointer switches
// the display off.
void gnSetProgressWindow(std::shared_ptr<zyl::feedback::ProgressControl> control);

// The one progress display of the process: shows the fraction (0 to 1) as a
// percentage on the control and after the message in the status prompt.
// Begins nest; only the outermost end takes the display down. False when no
// control is registered, or for an update, set-text or end while no display
// is begun.
bool gnSetProgress(double fraction, const char *message, int mode, bool pumpMessages);
