#include "Shared1/quadtree/QuadTreeSmoother.h"

#include "Shared1/quadtree/QuadGridCellIterator.h"
#include "Shared1/quadtree/QuadGridCells.h"

#include <array>
#include <vector>

namespace zyl {

class QuadTreeSmoother::impl {
  public:
    explicit impl(QuadGridCells &a_gridCells) : m_gridCells(a_gridCells) {}

    void Smooth(bool a_between, bool a_corners) {
        for (int32_t d = Grid().GetNumLevels(); d >= 1; --d) {
            QuadGridCellIterator walker(m_gridCells);
            for (int32_t i, j, k, level; walker.Next(i, j, k, level);) {
                if (level != d)
                    continue;
                RefineEdgeNeighbors(i, j, k, d);
                if (a_corners)
                    RefineCornerNeighbors(i, j, k, d);
            }
            if (!a_between)
                continue;
            QuadGridCellIterator betweenWalker(m_gridCells);
            for (int32_t i, j, k, level; betweenWalker.Next(i, j, k, level);)
                if (level == d)
                    CheckBetween(i, j, k, d);
            while (!m_stack.empty()) {
                const std::array<int32_t, 3> leaf = m_stack.back();
                m_stack.pop_back();
                CheckBetween(leaf[0], leaf[1], leaf[2], d);
            }
        }
    }

  private:
    QuadGrid &Grid() { return m_gridCells.GetQuadGrid(); }

    bool InLayer(int32_t a_i, int32_t a_j) {
        return a_i >= 0 && a_j >= 0 && a_i < Grid().GetNumFinestI() && a_j < Grid().GetNumFinestJ();
    }

    // A probe covered by a leaf coarser than d - 1 is split down to d - 1.
    void RefineToward(int32_t a_i, int32_t a_j, int32_t a_k, int32_t a_d) {
        if (InLayer(a_i, a_j) && Grid().GetLevel(a_i, a_j, a_k) < a_d - 1)
            Grid().SetLevel(a_i, a_j, a_k, a_d - 1);
    }

    void RefineEdgeNeighbors(int32_t a_i, int32_t a_j, int32_t a_k, int32_t a_d) {
        const int32_t s = 1 << (Grid().GetNumLevels() - a_d);
        RefineToward(a_i - s, a_j, a_k, a_d);
        RefineToward(a_i + s, a_j, a_k, a_d);
        RefineToward(a_i, a_j - s, a_k, a_d);
        RefineToward(a_i, a_j + s, a_k, a_d);
    }

    void RefineCornerNeighbors(int32_t a_i, int32_t a_j, int32_t a_k, int32_t a_d) {
        const int32_t s = 1 << (Grid().GetNumLevels() - a_d);
        RefineToward(a_i - s, a_j - s, a_k, a_d);
        RefineToward(a_i - s, a_j + s, a_k, a_d);
        RefineToward(a_i + s, a_j - s, a_k, a_d);
        RefineToward(a_i + s, a_j + s, a_k, a_d);
    }

    // Looks past the square N of the parent's size that adjoins the leaf's
    // parent P across each side of P that the leaf touches.
    void CheckBetween(int32_t a_i, int32_t a_j, int32_t a_k, int32_t a_d) {
        const int32_t s = 1 << (Grid().GetNumLevels() - a_d);
        int32_t ci = 0, cj = 0;
        Grid().GetChildOffsets(Grid().GetChildIndex(a_i, a_j, a_d), ci, cj);
        const int32_t pi = a_i - ci * s;
        const int32_t pj = a_j - cj * s;
        if (ci == 0)
            SplitIfBetween(pi - 2 * s, pj, pi - 3 * s, pj, a_k, a_d);
        else
            SplitIfBetween(pi + 2 * s, pj, pi + 4 * s, pj, a_k, a_d);
        if (cj == 0)
            SplitIfBetween(pi, pj - 2 * s, pi, pj - 3 * s, a_k, a_d);
        else
            SplitIfBetween(pi, pj + 2 * s, pi, pj + 4 * s, a_k, a_d);
    }

    // N, one level coarser than d, lies between P and a leaf of level d at
    // the far position: N is split and its children are examined in turn.
    void SplitIfBetween(int32_t a_nearI, int32_t a_nearJ, int32_t a_farI, int32_t a_farJ,
                        int32_t a_k, int32_t a_d) {
        if (!InLayer(a_farI, a_farJ))
            return;
        if (Grid().GetLevel(a_nearI, a_nearJ, a_k) != a_d - 1 ||
            Grid().GetLevel(a_farI, a_farJ, a_k) != a_d)
            return;
        Grid().SetLevel(a_nearI, a_nearJ, a_k, a_d);
        const int32_t s = 1 << (Grid().GetNumLevels() - a_d);
        m_stack.push_back({a_nearI, a_nearJ, a_k});
        m_stack.push_back({a_nearI, a_nearJ + s, a_k});
        m_stack.push_back({a_nearI + s, a_nearJ, a_k});
        m_stack.push_back({a_nearI + s, a_nearJ + s, a_k});
    }

    QuadGridCells &m_gridCells;
    std::vector<std::array<int32_t, 3>> m_stack;
};

QuadTreeSmoother::QuadTreeSmoother(QuadGridCells &a_gridCells)
    : m_impl(std::make_shared<impl>(a_gridCells)) {}

void QuadTreeSmoother::Smooth(bool a_between, bool a_corners) {
    m_impl->Smooth(a_between, a_corners);
}

} // namespace zyl
