#pragma once
// Cleans offset loops before meshing: untangles one self-crossing offset loop
// into simple, typed loops; unites the inside loops of several offset
// results; cuts the outside loops of one result by its inside loops. Keeps no
// state between calls.
#include "zylng/geometry/Pt.h"
#include "zylng/meshing/MeLoopSet.h"

#include <memory>
#include <vector>

namespace zyl {

class MePolyCleaner {
  public:
    static std::shared_ptr<MePolyCleaner> New();

    // a_pts is closed implicitly; a_loopType is that of the loop it is the
    // offset of (0 outer, 1 hole). Replaces m_pts (the given points, then the
    // crossings), m_loops and m_loopTypes; keeps m_anchorPts.
    virtual void CleanOffsetLoop(const std::vector<Pt3d> &a_pts, int a_loopType, double a_xyTol,
                                 MeLoopSet &a_out) = 0;
    // Overwrites a_out whole: the records' points in record order, then the
    // points the unions create.
    virtual void UniteOffsetOutputs(const std::vector<MeLoopSet> &a_inputs, MeLoopSet &a_out,
                                    double a_xyTol) = 0;
    // Overwrites a_out whole: the record's points, then the points the cuts
    // create.
    virtual void CleanOffsetOutput(const MeLoopSet &a_input, MeLoopSet &a_out, double a_xyTol) = 0;
    virtual ~MePolyCleaner() = default;
};

} // namespace zyl
