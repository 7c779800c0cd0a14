#pragma once

#include <vector>

namespace zyl {

// One byte per flag: 1 when set, else 0.
void BoolVectorToChars(const std::vector<bool> &flags, std::vector<char> &bytes);

} // namespace zyl
