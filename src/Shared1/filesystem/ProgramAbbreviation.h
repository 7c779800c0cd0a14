#pragma once

#include <string>

namespace zyl_filesystem {

// The first three characters of the running program's file name, upper case.
std::string GetProgramAbbreviation();

} // namespace zyl_filesystem
