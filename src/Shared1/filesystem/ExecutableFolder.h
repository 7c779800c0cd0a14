#pragma once

#include <string>

namespace zyl_filesystem {

// The folder of the running program, with its trailing separator; empty when
// it cannot be found.
std::string ExecutableFolder();

} // namespace zyl_filesystem
