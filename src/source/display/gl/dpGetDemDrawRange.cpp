#include "source/display/gl/dpGetDemDrawRange.h"

#include "Shared1/opengl/View.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"

#include <algorithm>
#include <cmath>

namespace {

// The indices of the cells of size `spacing` centred at origin + i*spacing
// that overlap [low, high], clamped to 0 .. count - 1.
bool VisibleCellIndices(double low, double high, double origin, double spacing, std::int32_t count,
                        std::int32_t &first, std::int32_t &last) {
    const double from = std::ceil((low - origin) / spacing - 0.5);
    const double to = std::floor((high - origin) / spacing + 0.5);
    const double lastIndex = count - 1;
    if (!(from <= to) || to < 0 || from > lastIndex)
        return false;
    first = static_cast<std::int32_t>(std::max(from, 0.0));
    last = static_cast<std::int32_t>(std::min(to, lastIndex));
    return true;
}

} // namespace

bool dpGetDemDrawRange(std::int32_t &c0, std::int32_t &r0, std::int32_t &c1, std::int32_t &r1) {
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem || dem->NumCols() <= 0 || dem->NumRows() <= 0)
        return false;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!vwHasCurrentView() || vwGetPlanExtents(&xmin, &ymin, &xmax, &ymax)) {
        c0 = r0 = 0;
        c1 = dem->NumCols() - 1;
        r1 = dem->NumRows() - 1;
        return true;
    }
    return VisibleCellIndices(xmin, xmax, dem->GetXMin(), dem->GetDx(), dem->NumCols(), c0, c1) &&
           VisibleCellIndices(ymin, ymax, dem->GetYMin(), dem->GetDy(), dem->NumRows(), r0, r1);
}
