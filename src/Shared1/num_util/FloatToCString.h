#pragma once

#include <string>

namespace zyl {

// A single-precision value as text with up to 7 significant digits.
std::string FloatToCString(float a_value);

} // namespace zyl
