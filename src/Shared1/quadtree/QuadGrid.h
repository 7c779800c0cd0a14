#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zyl {

// Leaf values that are not ids.
constexpr int32_t QG_NOT_INCLUDED = 0x7FFFFFFF;
constexpr int32_t QG_INCLUDED = 0x7FFFFFFE;

// A structured grid of base cells, numI by numJ in numK layers, in which any
// base cell can be refined in i and j as a quadtree down to L levels. Every
// leaf carries an id or one of the two markers. Positions are zero-based at
// the finest resolution.
//
// The tree is one flat list: the base cells first, then one block of five
// entries per split (a link back holding the negated index of the split
// cell, then its four children). A split cell holds -(index of its first
// child).
class QuadGrid {
  public:
    void Initialize(int32_t a_numI, int32_t a_numJ, int32_t a_numK);
    void SetNumLevels(int32_t a_numLevels);
    // Cell numbering kind of the base cells and of the child order (0 or 1);
    // Initialize sets 0.
    void SetNumbering(int32_t a_numbering);
    // 1: a split leaf gives its value to its first child only and the other
    // three are not included; 0 (the start): all four take it.
    void SetSplitMode(int32_t a_splitMode);

    int32_t GetNumLevels() const { return m_numLevels; }
    int32_t GetNumFinestI() const { return m_numFinestI; }
    int32_t GetNumFinestJ() const { return m_numFinestJ; }
    int32_t GetNumK() const { return m_numK; }
    int32_t GetNumBaseCells() const { return m_numBaseCells; }

    // Splits the cells on the way to the position until it is covered by a
    // cell of at least the level (at most L).
    void SetLevel(int32_t a_i, int32_t a_j, int32_t a_k, int32_t a_level);
    void SetAllIncluded();
    void SetCellId(int32_t a_i, int32_t a_j, int32_t a_k, int32_t a_id);

    // 0 out of range.
    int32_t GetLevel(int32_t a_i, int32_t a_j, int32_t a_k) const;
    // -1 out of range and for both markers.
    int32_t GetCellId(int32_t a_i, int32_t a_j, int32_t a_k) const;
    // The list index of the covering leaf; -1 out of range or below level L.
    int32_t GetCellIndex(int32_t a_i, int32_t a_j, int32_t a_k) const;
    int32_t GetCellValue(int32_t a_index) const { return m_cells[a_index]; }
    // The lower corner of the cell that carries the id.
    bool GetSourceIjk(int32_t a_id, int32_t &a_i, int32_t &a_j, int32_t &a_k);
    // Child index (0 to 3) within its parent of the level-a_level cell (1..L)
    // that covers (i, j).
    int32_t GetChildIndex(int32_t a_i, int32_t a_j, int32_t a_level) const;
    // Offsets (0 or 1) of a child index from its parent's lower corner.
    void GetChildOffsets(int32_t a_childIndex, int32_t &a_ci, int32_t &a_cj) const;

    int32_t GetBaseCellIndex(int32_t a_i, int32_t a_j, int32_t a_k) const;
    void GetBaseCellIjk(int32_t a_baseIndex, int32_t &a_i, int32_t &a_j, int32_t &a_k) const;
    // Base index first, then the child index at each level down to the cell.
    void GetCellPath(int32_t a_index, std::vector<int32_t> &a_path) const;
    void SetCellValue(int32_t a_index, int32_t a_value);
    void AppendChildBlock(int32_t a_a, int32_t a_b, int32_t a_c, int32_t a_d, int32_t a_e);
    void BuildIdIndex();

  private:
    bool InRange(int32_t a_i, int32_t a_j, int32_t a_k) const;
    bool IsLinkBack(int64_t a_index) const;
    static bool IsId(int32_t a_value);

    int32_t m_splitMode = 0;
    int32_t m_numI = 0;
    int32_t m_numJ = 0;
    int32_t m_numK = 0;
    int32_t m_numbering = 0;
    int32_t m_numLevels = 0;
    int32_t m_numFinestI = 0;
    int32_t m_numFinestJ = 0;
    std::vector<int32_t> m_cells;
    // Id to list index; ids may be sparse or huge, so a map, valid only
    // while m_idIndexBuilt.
    std::unordered_map<int32_t, int32_t> m_idToCell;
    bool m_idIndexBuilt = false;
    int32_t m_numBaseCells = 0;
};

} // namespace zyl
