#pragma once

#include <functional>

// The current model's Edit Parameters command and whether one of the
// models' modeless parameter windows is open. The model interfaces install
// them; until they do, nothing runs and no window is open.
void tiEditModelParameters();
std::function<void()> &tiEditModelParametersHook();
bool tiModelParameterWindowOpen();
std::function<bool()> &tiModelParameterWindowOpenHook();
