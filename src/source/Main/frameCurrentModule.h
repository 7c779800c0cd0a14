#pragma once

#include <functional>

// The program's active module: 0 TINs, 1 drainage, 6 2-D grid, 7 2-D
// scatter. The main frame installs the hook that answers it; without one the
// answer is 0.
int frameGetCurrentModule();
std::function<int()> &frameCurrentModuleHook();
