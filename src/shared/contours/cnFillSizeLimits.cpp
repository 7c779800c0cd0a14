#include "shared/contours/cnFillSizeLimits.h"

#include "shared/general/gen_messages.h"
#include "source/terrain/tin/tinrecord.h"

#include <cstdint>

namespace {

// A fill costs 250 units a triangle and may cost at most 3 x 2^33.
constexpr std::uint64_t kFillBytesPerTriangle = 250;
constexpr std::uint64_t kFillByteLimit = 25769803776ull;

} // namespace

bool cnTinFillSizeOk(const tinrecord &tin) {
    const std::int64_t triangles = tin.triangles.count;
    if (triangles > 400000 && kFillBytesPerTriangle * std::uint64_t(triangles) > kFillByteLimit) {
        gnShowMessage(gnMessageWarning,
                      "There are too many triangles to display color filled contours on your "
                      "TIN.  Reverting back to linear contours.",
                      false);
        return false;
    }
    return true;
}
