#pragma once

#include <functional>

// Frames all displayed data in the graphics window, under the status text
// "Framing Image...", and requests a redraw. The window installs the framing
// (none: only the redraw is requested).
void dpFrameAll();
std::function<void()> &dpFrameAllHook();
