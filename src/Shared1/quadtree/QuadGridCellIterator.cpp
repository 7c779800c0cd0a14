#include "Shared1/quadtree/QuadGridCellIterator.h"

#include "Shared1/quadtree/QuadGridCells.h"

namespace zyl {

QuadGridCellIterator::QuadGridCellIterator(QuadGridCells &a_cells)
    : m_cells(a_cells), m_lastBaseIndex(a_cells.GetQuadGrid().GetNumBaseCells() - 1) {}

bool QuadGridCellIterator::Next(int32_t &a_i, int32_t &a_j, int32_t &a_k, int32_t &a_level) {
    const QuadGrid &grid = m_cells.GetQuadGrid();
    while (!m_path.empty() && m_path.back() == 3)
        m_path.pop_back();
    if (m_path.empty()) {
        if (m_currentBaseIndex > m_lastBaseIndex)
            return false;
        if (++m_currentBaseIndex > m_lastBaseIndex)
            return false;
    } else {
        ++m_path.back();
    }

    const int32_t numLevels = grid.GetNumLevels();
    int32_t i = 0, j = 0, k = 0, level = 0;
    grid.GetBaseCellIjk(m_currentBaseIndex, i, j, k);
    for (const int32_t childIndex : m_path) {
        ++level;
        int32_t ci = 0, cj = 0;
        grid.GetChildOffsets(childIndex, ci, cj);
        i += ci << (numLevels - level);
        j += cj << (numLevels - level);
    }
    // The first child shares its parent's lower corner.
    for (const int32_t leafLevel = grid.GetLevel(i, j, k); level < leafLevel; ++level)
        m_path.push_back(0);

    a_i = i;
    a_j = j;
    a_k = k;
    a_level = level;
    return true;
}

} // namespace zyl
