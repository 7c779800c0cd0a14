#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zyl_filesystem {

// "Description|pattern|...||" with every "|" turned into a NUL character.
std::string FileDialogFilter(const char *barFilter);

// The (description, pattern) pairs of a bar-separated filter, in order.
std::vector<std::pair<std::string, std::string>> FileDialogFilterPairs(const char *barFilter);

} // namespace zyl_filesystem
