#pragma once

#include <functional>

// The number of the module (the program's working mode) that is current in
// the main frame. The main frame installs the hook; without it the answer is
// 0.
int frameGetCurrentModule();
std::function<int()> &frameCurrentModuleHook();
