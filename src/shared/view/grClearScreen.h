#pragma once

#include <functional>

// Clears the graphics window before its contents are rebuilt; the canvas
// installs the clearing.
std::function<void()> &grClearScreenHook();
void grClearScreen();
