#pragma once

#include <functional>

// The interpolation options dialog belongs to the scatter tools' windows,
// which install it here; until then "Options..." opens nothing.
std::function<void()> &inRunInterpolationOptionsHook();
void inRunInterpolationOptions();
