#pragma once

#include <memory>

namespace zyl {

class QuadGridCells;

// Refines a view's quadtree grid in place until leaves that share a side (and,
// on request, a corner) differ by at most one level; on request it also splits
// a coarse leaf that lies between two finer ones, following such splits along
// a row or column. It only splits, never merges or writes ids.
class QuadTreeSmoother {
  public:
    // The view must outlive the smoother.
    explicit QuadTreeSmoother(QuadGridCells &a_gridCells);

    void Smooth(bool a_between, bool a_corners);

    class impl;

  private:
    std::shared_ptr<impl> m_impl;
};

} // namespace zyl
