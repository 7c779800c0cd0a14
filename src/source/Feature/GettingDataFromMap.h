#pragma once

#include <functional>

// Whether the Get Data From Map download runs; the command installs the
// answer (none: not running).
bool IsGettingDataFromMap();
std::function<bool()> &IsGettingDataFromMapHook();
