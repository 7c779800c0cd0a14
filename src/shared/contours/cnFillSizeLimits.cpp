#include "shared/contours/cnFillSizeLimits.h"

#include "shared/general/gen_messages.h"
#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <cmath>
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

bool cnAdjustDemStride() {
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem)
        return true;
    std::int32_t &step = dmDisplayStep();
    const std::int64_t stride = std::max(step, 1);
    const std::int64_t columns = dem->NumCols();
    const std::int64_t rows = dem->NumRows();
    if (columns * rows / (stride * stride) > 400000) {
        const auto candidate = std::int32_t(
            std::sqrt(double(rows) * 300.0 * double(columns) / double(kFillByteLimit)) + 1);
        step = std::max(step, candidate);
    }
    return true;
}
