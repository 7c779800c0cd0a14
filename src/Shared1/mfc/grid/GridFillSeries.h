#pragma once

#include <string>

namespace zyl {

// The next value of a fill-handle series from the nearer and the farther
// source text: texts repeat (so two texts alternate), numbers continue by
// their difference. With one source both texts are the same and it repeats.
std::string NextSeriesValue(const std::string &nearer, const std::string &farther);

} // namespace zyl
