#pragma once

#include "Shared1/quadtree/QuadGridCellIterator.h"
#include "Shared1/quadtree/QuadGridCells.h"

#include <array>
#include <cstdint>
#include <vector>

namespace yvd_test {

using QuadLeaf = std::array<int32_t, 4>; // i, j, k, level

// The leaves of the grid in the iterator's walk order.
inline std::vector<QuadLeaf> WalkLeaves(zyl::QuadGridCells &cells) {
    std::vector<QuadLeaf> leaves;
    zyl::QuadGridCellIterator walker(cells);
    QuadLeaf leaf;
    while (walker.Next(leaf[0], leaf[1], leaf[2], leaf[3]))
        leaves.push_back(leaf);
    return leaves;
}

} // namespace yvd_test
