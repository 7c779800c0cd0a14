#pragma once

#include "source/Hydrology/ValueGrids.h"

#include <cstdint>
#include <vector>

namespace yvd_test {

// A soil type or land use grid of one row holding the IDs, one a cell.
inline void FillIdGrid(ClassGrid &grid, const std::vector<std::int32_t> &ids) {
    grid.numCols = static_cast<std::int32_t>(ids.size());
    grid.numRows = 1;
    grid.dx = grid.dy = 1;
    grid.values.clear();
    for (const std::int32_t id : ids)
        grid.values.push_back({id});
}

} // namespace yvd_test
