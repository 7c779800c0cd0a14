#include "Shared1/quadtree/QuadGridCells.h"

namespace zyl {

namespace {

// (di, dj) of the twelve sample directions, in units of the cell: 0 is an
// offset of 0, 1 of the half size, 2 of the size and -1 of one finest step.
constexpr int32_t sampleOffsets[12][2] = {{-1, -1}, {0, -1}, {1, -1}, {2, -1}, {2, 0},  {2, 1},
                                          {2, 2},   {1, 2},  {0, 2},  {-1, 2}, {-1, 1}, {-1, 0}};

int32_t SampleOffset(int32_t a_unit, int32_t a_size, int32_t a_halfSize) {
    switch (a_unit) {
    case 1:
        return a_halfSize;
    case 2:
        return a_size;
    default:
        return a_unit;
    }
}

} // namespace

int32_t QuadGridCells::GetCellId(int32_t a_i, int32_t a_j, int32_t a_k) const {
    return m_grid.GetCellId(a_i, a_j, a_k);
}

int32_t QuadGridCells::GetNeighborId(int32_t a_i, int32_t a_j, int32_t a_k, int32_t a_size,
                                     int32_t a_halfSize, int32_t a_direction) const {
    if (a_direction < 0 || a_direction > 11)
        return -1;
    const int32_t di = SampleOffset(sampleOffsets[a_direction][0], a_size, a_halfSize);
    const int32_t dj = SampleOffset(sampleOffsets[a_direction][1], a_size, a_halfSize);
    return GetCellId(a_i + di, a_j + dj, a_k);
}

int32_t QuadGridCells::GetCellChildIndex(int32_t a_i, int32_t a_j, int32_t a_k) const {
    const int32_t level = m_grid.GetLevel(a_i, a_j, a_k);
    return level <= 0 ? 0 : m_grid.GetChildIndex(a_i, a_j, level);
}

bool QuadGridCells::CellOfId(int32_t a_id, int32_t &a_i, int32_t &a_j, int32_t &a_k,
                             int32_t &a_size) {
    if (!m_grid.GetSourceIjk(a_id, a_i, a_j, a_k))
        return false;
    a_size = 1 << (m_grid.GetNumLevels() - m_grid.GetLevel(a_i, a_j, a_k));
    return true;
}

bool QuadGridCells::GetQuadCells(int32_t a_id, std::array<int32_t, 4> &a_quadCellIdx) {
    int32_t i = 0, j = 0, k = 0;
    if (!m_grid.GetSourceIjk(a_id, i, j, k))
        return false;
    const int32_t level = m_grid.GetLevel(i, j, k);
    if (level <= 0)
        return false;
    const int32_t size = 1 << (m_grid.GetNumLevels() - level);
    int32_t ci = 0, cj = 0;
    m_grid.GetChildOffsets(GetCellChildIndex(i, j, k), ci, cj);
    const int32_t parentI = i - size * ci;
    const int32_t parentJ = j - size * cj;
    for (int32_t n = 0; n < 4; ++n) {
        m_grid.GetChildOffsets(n, ci, cj);
        const int32_t a = parentI + size * ci;
        const int32_t b = parentJ + size * cj;
        if (m_grid.GetLevel(a, b, k) != level)
            return false;
        const int32_t index = m_grid.GetCellIndex(a, b, k);
        if (index < 0 || m_grid.GetCellValue(index) == QG_NOT_INCLUDED)
            return false;
        a_quadCellIdx[n] = GetCellId(a, b, k);
    }
    return true;
}

void QuadGridCells::GetSmoothedNeighbors(int32_t a_id, std::array<int32_t, 12> &a_neighbors) {
    int32_t i = 0, j = 0, k = 0, size = 0;
    if (!CellOfId(a_id, i, j, k, size)) {
        a_neighbors.fill(-1);
        return;
    }
    for (int32_t d = 0; d < 12; ++d)
        a_neighbors[d] = GetNeighborId(i, j, k, size, size / 2, d);
}

int32_t QuadGridCells::GetSmoothedNeighbor(int32_t a_id, int32_t a_direction) {
    int32_t i = 0, j = 0, k = 0, size = 0;
    if (!CellOfId(a_id, i, j, k, size))
        return -1;
    return GetNeighborId(i, j, k, size, size / 2, a_direction);
}

} // namespace zyl
