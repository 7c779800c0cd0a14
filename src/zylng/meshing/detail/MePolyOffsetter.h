#pragma once
// Places the next paving row about one equilateral-triangle height inside a
// loop (to the right of its travel), has the cleaner cut it into simple typed
// loops, and starts every loop at an anchor: a point where loops meet or were
// cut, or else the loop's own first point.
#include "zylng/geometry/Pt.h"
#include "zylng/meshing/MeLoopSet.h"

#include <memory>
#include <vector>

namespace zyl {

class MePolyCleaner;

class MePolyOffsetter {
  public:
    static std::shared_ptr<MePolyOffsetter> New();
    // a_loopType 0 for an outer loop (clockwise), 1 for a hole. False, a_out
    // untouched, when the row has fewer than three points; true may still
    // bring no loop when cleaning kept none.
    virtual bool Offset(const std::vector<Pt3d> &a_loop, int a_loopType, MeLoopSet &a_out,
                        double a_xyTol) = 0;
    virtual ~MePolyOffsetter() = default;
};

class MePolyOffsetterImpl : public MePolyOffsetter {
  public:
    MePolyOffsetterImpl();
    bool Offset(const std::vector<Pt3d> &a_loop, int a_loopType, MeLoopSet &a_out,
                double a_xyTol) override;
    // Offset with the tolerance of the latest Offset, handing out each loop
    // as its points.
    bool OffsetToPtLoops(const std::vector<Pt3d> &a_loop, int a_loopType,
                         std::vector<std::vector<Pt3d>> &a_loops, std::vector<int> &a_loopTypes);

  private:
    bool OffsetIntoRecord(const std::vector<Pt3d> &a_loop);
    std::vector<Pt3d> BuildRawRow(const std::vector<Pt3d> &a_loop);
    void AddRowPoint(std::vector<Pt3d> &a_row, const Pt3d &a_point);
    void FindAnchorsAndRotateLoops(size_t a_rawRowSize);

    double m_xyTol = 1e-9;
    int m_lastIdx = -1;
    int m_prevIdx = -1;
    bool m_dropPending = false;
    std::shared_ptr<MePolyCleaner> m_cleaner;
    int m_loopType = 0;
    MeLoopSet m_record;
};

} // namespace zyl
