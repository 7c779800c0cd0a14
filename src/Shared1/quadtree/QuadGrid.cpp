#include "Shared1/quadtree/QuadGrid.h"

#include "zylng/grid/GridCellNumbering.h"
#include "zylng/misc/ZyEnsure.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace zyl {

namespace {

constexpr int64_t maxInt32 = std::numeric_limits<int32_t>::max();

// The finest counts (count << levels) must fit a signed 32-bit integer.
bool LevelsFit(int64_t a_numI, int64_t a_numJ, int32_t a_numLevels) {
    return a_numLevels >= 0 && a_numLevels <= 30 && (a_numI << a_numLevels) <= maxInt32 &&
           (a_numJ << a_numLevels) <= maxInt32;
}

} // namespace

void QuadGrid::Initialize(int32_t a_numI, int32_t a_numJ, int32_t a_numK) {
    const int64_t numK = a_numK == 0 ? 1 : a_numK;
    ZY_ENSURE_TRUE_VOID(a_numI >= 0 && a_numJ >= 0 && numK > 0 &&
                        int64_t(a_numI) * a_numJ * numK <= maxInt32 &&
                        LevelsFit(a_numI, a_numJ, m_numLevels));
    m_numI = a_numI;
    m_numJ = a_numJ;
    m_numK = static_cast<int32_t>(numK);
    m_numbering = 0;
    m_numFinestI = m_numI << m_numLevels;
    m_numFinestJ = m_numJ << m_numLevels;
    m_numBaseCells = m_numI * m_numJ * m_numK;
    m_cells.assign(m_numBaseCells, QG_NOT_INCLUDED);
    m_idToCell.clear();
    m_idIndexBuilt = false;
}

void QuadGrid::SetNumLevels(int32_t a_numLevels) {
    ZY_ENSURE_TRUE_VOID(LevelsFit(m_numI, m_numJ, a_numLevels));
    m_numLevels = a_numLevels;
    m_numFinestI = m_numI << m_numLevels;
    m_numFinestJ = m_numJ << m_numLevels;
}

void QuadGrid::SetNumbering(int32_t a_numbering) {
    ZY_ENSURE_TRUE_VOID(a_numbering == 0 || a_numbering == 1);
    m_numbering = a_numbering;
    m_idToCell.clear();
    m_idIndexBuilt = false;
}

void QuadGrid::SetSplitMode(int32_t a_splitMode) { m_splitMode = a_splitMode; }

bool QuadGrid::InRange(int32_t a_i, int32_t a_j, int32_t a_k) const {
    return a_i >= 0 && a_i < m_numFinestI && a_j >= 0 && a_j < m_numFinestJ && a_k >= 0 &&
           a_k < m_numK;
}

bool QuadGrid::IsLinkBack(int64_t a_index) const {
    return a_index >= m_numBaseCells && (a_index - m_numBaseCells) % 5 == 0;
}

bool QuadGrid::IsId(int32_t a_value) {
    return a_value >= 0 && a_value != QG_INCLUDED && a_value != QG_NOT_INCLUDED;
}

int32_t QuadGrid::GetBaseCellIndex(int32_t a_i, int32_t a_j, int32_t a_k) const {
    const int32_t id = IdFromIJK((a_i >> m_numLevels) + 1, (a_j >> m_numLevels) + 1, a_k + 1,
                                 m_numI, m_numJ, m_numK, m_numbering);
    return id < 0 ? id : id - 1;
}

void QuadGrid::GetBaseCellIjk(int32_t a_baseIndex, int32_t &a_i, int32_t &a_j, int32_t &a_k) const {
    int bi = 0, bj = 0, bk = 0;
    Grid3d_IJKFromID(a_baseIndex + 1, bi, bj, bk, m_numI, m_numJ, m_numbering);
    a_i = (bi - 1) << m_numLevels;
    a_j = (bj - 1) << m_numLevels;
    a_k = bk - 1;
}

int32_t QuadGrid::GetChildIndex(int32_t a_i, int32_t a_j, int32_t a_level) const {
    ZY_ENSURE_TRUE(a_level >= 1 && a_level <= m_numLevels, -1);
    const int32_t size = 1 << (m_numLevels - a_level + 1);
    const int32_t half = size / 2;
    const int32_t ci = (a_i % size) / half;
    const int32_t cj = (a_j % size) / half;
    return Grid2d_IdFromIJ(ci + 1, cj + 1, 2, 2, m_numbering) - 1;
}

void QuadGrid::GetChildOffsets(int32_t a_childIndex, int32_t &a_ci, int32_t &a_cj) const {
    if (m_numbering == 0) {
        a_ci = a_childIndex / 2;
        a_cj = a_childIndex % 2;
    } else {
        a_ci = a_childIndex % 2;
        a_cj = a_childIndex / 2;
    }
}

int32_t QuadGrid::GetLevel(int32_t a_i, int32_t a_j, int32_t a_k) const {
    if (!InRange(a_i, a_j, a_k))
        return 0;
    int32_t p = GetBaseCellIndex(a_i, a_j, a_k);
    int32_t t = 0;
    while (m_cells[p] < 0 && t < m_numLevels) {
        p = -m_cells[p] + GetChildIndex(a_i, a_j, t + 1);
        ++t;
    }
    return t;
}

int32_t QuadGrid::GetCellIndex(int32_t a_i, int32_t a_j, int32_t a_k) const {
    if (!InRange(a_i, a_j, a_k))
        return -1;
    int32_t p = GetBaseCellIndex(a_i, a_j, a_k);
    for (int32_t t = 0; m_cells[p] < 0; ++t) {
        if (t >= m_numLevels)
            return -1;
        p = -m_cells[p] + GetChildIndex(a_i, a_j, t + 1);
    }
    return p;
}

void QuadGrid::SetLevel(int32_t a_i, int32_t a_j, int32_t a_k, int32_t a_level) {
    if (!InRange(a_i, a_j, a_k))
        return;
    // Deeper than L has no finest position to address it.
    const int32_t level = std::min(a_level, m_numLevels);
    int32_t p = GetBaseCellIndex(a_i, a_j, a_k);
    for (int32_t t = 0; t < level; ++t) {
        const int32_t value = m_cells[p];
        if (value >= 0) {
            ZY_ENSURE_TRUE_VOID(m_cells.size() + 5 <= size_t(maxInt32));
            const int32_t firstChild = static_cast<int32_t>(m_cells.size()) + 1;
            const int32_t others = m_splitMode == 1 ? QG_NOT_INCLUDED : value;
            AppendChildBlock(-p, value, others, others, others);
            SetCellValue(p, -firstChild);
        }
        p = -m_cells[p] + GetChildIndex(a_i, a_j, t + 1);
    }
}

void QuadGrid::SetAllIncluded() {
    m_idToCell.clear();
    m_idIndexBuilt = false;
    for (size_t p = 0; p < m_cells.size(); ++p)
        if (!IsLinkBack(p) && m_cells[p] >= 0)
            m_cells[p] = QG_INCLUDED;
}

void QuadGrid::SetCellId(int32_t a_i, int32_t a_j, int32_t a_k, int32_t a_id) {
    const int32_t p = GetCellIndex(a_i, a_j, a_k);
    if (p >= 0)
        SetCellValue(p, a_id);
}

int32_t QuadGrid::GetCellId(int32_t a_i, int32_t a_j, int32_t a_k) const {
    const int32_t p = GetCellIndex(a_i, a_j, a_k);
    if (p < 0)
        return -1;
    return IsId(m_cells[p]) ? m_cells[p] : -1;
}

void QuadGrid::SetCellValue(int32_t a_index, int32_t a_value) {
    m_cells[a_index] = a_value;
    m_idToCell.clear();
    m_idIndexBuilt = false;
}

void QuadGrid::AppendChildBlock(int32_t a_a, int32_t a_b, int32_t a_c, int32_t a_d, int32_t a_e) {
    m_cells.insert(m_cells.end(), {a_a, a_b, a_c, a_d, a_e});
    m_idToCell.clear();
    m_idIndexBuilt = false;
}

void QuadGrid::BuildIdIndex() {
    m_idToCell.clear();
    for (size_t p = 0; p < m_cells.size(); ++p)
        if (!IsLinkBack(p) && IsId(m_cells[p]))
            m_idToCell[m_cells[p]] = static_cast<int32_t>(p); // the last one wins
    m_idIndexBuilt = true;
}

void QuadGrid::GetCellPath(int32_t a_index, std::vector<int32_t> &a_path) const {
    a_path.clear();
    if (a_index < 0 || size_t(a_index) >= m_cells.size() || IsLinkBack(a_index))
        return;
    int32_t p = a_index;
    while (p >= m_numBaseCells) {
        const int32_t c = (p - m_numBaseCells) % 5;
        a_path.push_back(c - 1);
        p = std::abs(m_cells[p - c]);
    }
    a_path.push_back(p);
    std::reverse(a_path.begin(), a_path.end());
}

bool QuadGrid::GetSourceIjk(int32_t a_id, int32_t &a_i, int32_t &a_j, int32_t &a_k) {
    if (!IsId(a_id))
        return false;
    if (!m_idIndexBuilt)
        BuildIdIndex();
    const auto found = m_idToCell.find(a_id);
    if (found == m_idToCell.end())
        return false;
    std::vector<int32_t> path;
    GetCellPath(found->second, path);
    const int32_t depth = static_cast<int32_t>(path.size()) - 1;
    // Empty, or split deeper than the current number of levels.
    if (depth < 0 || depth > m_numLevels)
        return false;
    int32_t i = 0, j = 0, k = 0;
    GetBaseCellIjk(path[0], i, j, k);
    for (int32_t t = 1; t <= depth; ++t) {
        int32_t ci = 0, cj = 0;
        GetChildOffsets(path[t], ci, cj);
        i += ci << (m_numLevels - t);
        j += cj << (m_numLevels - t);
    }
    a_i = i;
    a_j = j;
    a_k = k;
    return true;
}

} // namespace zyl
