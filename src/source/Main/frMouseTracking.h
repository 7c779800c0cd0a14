#pragma once

#include <functional>

// Switches the graphics window's mouse-move tracking off during work that
// changes what lies under the cursor, and on again. The main frame installs
// the switch; without it nothing is tracked.
std::function<void(bool tracking)> &frMouseTrackingHook();
void frPauseMouseTracking();
void frResumeMouseTracking();
