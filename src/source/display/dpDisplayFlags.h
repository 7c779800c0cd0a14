#pragma once

#include <functional>

// The display flags that mark parts of the display for redrawing, and the
// framing of the view. Holds only what the datasets use so far.
void dpSetDisplayFlag(int flag, bool on);
bool dpGetDisplayFlag(int flag);
void dpClearDisplayFlags();

// Frames the view on the displayed data; the drawing code installs the hook.
void dpFrameImage(int a, int b, int c);
std::function<void(int, int, int)> &dpFrameImageHook();

// Frames the view on all displayed data; the drawing code installs the hook.
void dpFrameAll();
std::function<void()> &dpFrameAllHook();
