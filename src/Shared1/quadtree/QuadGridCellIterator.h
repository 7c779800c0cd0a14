#pragma once

#include <cstdint>
#include <vector>

namespace zyl {

class QuadGridCells;

// Walks every leaf of a view's grid: base cells in index order and, inside
// each, the leaves depth first in child order. Each step reads the grid
// afresh, so splits ahead of the walk are followed.
class QuadGridCellIterator {
  public:
    explicit QuadGridCellIterator(QuadGridCells &a_cells);

    // The next leaf's lower corner and level; false once every leaf was seen.
    bool Next(int32_t &a_i, int32_t &a_j, int32_t &a_k, int32_t &a_level);

  private:
    QuadGridCells &m_cells;
    int32_t m_currentBaseIndex = -1;
    int32_t m_lastBaseIndex;
    std::vector<int32_t> m_path; // child indices from the base cell down
};

} // namespace zyl
