#pragma once

#include <functional>
#include <string>

// Shows a text in the main frame's status bar; the frame installs the hook.
// Answers 1, or 0 and does nothing when no frame has installed it.
int SetFrameStatusText(const char *text);

std::function<void(const std::string &text)> &FrameStatusTextHook();

// The name the application services know it by: true when a frame showed it.
inline bool appSetStatusText(const char *text) { return SetFrameStatusText(text) != 0; }
