#pragma once

#include <functional>

// Frames all data in the graphics window; the window installs it (none:
// nothing happens).
void dpFrameAll();
std::function<void()> &dpFrameAllHook();
