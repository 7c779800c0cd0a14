#pragma once

#include <functional>

// Shows only the map coverages of one type and zooms to the active GSSHA
// coverage. The project explorer installs the work here; until it exists,
// nothing changes.
std::function<void(int coverageType)> &frameShowCoverageTypeHook();
void frameShowCoverageType(int a_coverageType);
