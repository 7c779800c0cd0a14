#pragma once

#include "Shared1/quadtree/QuadGrid.h"

#include <array>
#include <cstdint>

namespace zyl {

// The cell-level view of one quadtree grid, which it owns: siblings of a cell
// and the ids found at twelve sample places around it.
//
// The samples circle a cell with lower corner (i, j), size s and h = s / 2:
// along the near j side in rising i, up the far i side in rising j, back along
// the far j side and down the near i side. They are where neighbouring leaves
// begin once side neighbours differ by at most one level.
class QuadGridCells {
  public:
    QuadGrid &GetQuadGrid() { return m_grid; }
    const QuadGrid &GetQuadGrid() const { return m_grid; }

    int32_t GetCellId(int32_t a_i, int32_t a_j, int32_t a_k) const;
    int32_t GetNeighborId(int32_t a_i, int32_t a_j, int32_t a_k, int32_t a_size, int32_t a_halfSize,
                          int32_t a_direction) const;
    // 0 for a base cell.
    int32_t GetCellChildIndex(int32_t a_i, int32_t a_j, int32_t a_k) const;
    // The ids of the four children of the cell's parent, in child order;
    // false for a base cell or a sibling split further, out of range or not
    // included.
    bool GetQuadCells(int32_t a_id, std::array<int32_t, 4> &a_quadCellIdx);
    void GetSmoothedNeighbors(int32_t a_id, std::array<int32_t, 12> &a_neighbors);
    int32_t GetSmoothedNeighbor(int32_t a_id, int32_t a_direction);

  private:
    // Lower corner, size and half size of the cell that carries the id.
    bool CellOfId(int32_t a_id, int32_t &a_i, int32_t &a_j, int32_t &a_k, int32_t &a_size);

    QuadGrid m_grid;
};

} // namespace zyl
