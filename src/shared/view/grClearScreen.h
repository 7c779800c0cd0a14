#pragma once

#include <functional>

// Clears the graphics window before its contents are rebuilt: the drawing
// layer installs the clearing of the current device when it is loaded.
std::function<void()> &grClearScreenHook();
void grClearScreen();
