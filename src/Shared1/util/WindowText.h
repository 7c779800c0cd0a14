#pragma once

#include <string>

namespace zyl {

// Text bytes as windows and fonts show them: UTF-8 as it is, or read as
// Windows-1252 when the bytes are not valid UTF-8 (older files and
// settings). Returns UTF-8.
std::string WindowTextToUtf8(const std::string &bytes);

} // namespace zyl
