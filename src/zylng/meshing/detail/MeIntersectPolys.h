#pragma once
// Set operations on the loops of offset results: uniting the inside loops of
// several results, cutting the outside loops of one result by its inside
// loops, and grouping loops into polygons. One object serves one job:
// construct, set up, run, write the result, destroy.
#include "zylng/geometry/Pt.h"
#include "zylng/meshing/MeLoopSet.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace zyl {

class MeIntersectPolys {
  public:
    // Minimum corner, then maximum corner; z is 0.
    using Envelope = std::pair<Pt3d, Pt3d>;

    MeIntersectPolys();
    ~MeIntersectPolys();
    MeIntersectPolys(const MeIntersectPolys &) = delete;
    MeIntersectPolys &operator=(const MeIntersectPolys &) = delete;

    // Merge: SetupForMerge, BuildEnvelopes, PrepareMerge, UniteOverlapping,
    // WriteResult. Loops of types 0 and 2 pass; the others are united.
    void SetupForMerge(const std::vector<MeLoopSet> &a_outputs, double a_xyTol);
    // Cut: SetupForCut, BuildEnvelopes, SubtractInsides, WriteResult. Loops of
    // type 2 pass; type-1 loops cut type-0 loops.
    void SetupForCut(const MeLoopSet &a_output, double a_xyTol);
    static Envelope LoopEnvelope(const std::vector<size_t> &a_loop, const std::vector<Pt3d> &a_pts);
    // The envelope of every working loop, in order.
    void BuildEnvelopes();
    void PrepareMerge();
    void UniteOverlapping();
    void SubtractInsides();
    // Replaces all four members of a_out.
    void WriteResult(MeLoopSet &a_out);

    // One group per outside loop (type 2 loops first, then type 0): its index,
    // then the indices of the loops whose first point lies strictly inside it
    // and that no earlier group took.
    void IntersectAndUnite(const MeLoopSet &a_in, std::vector<std::vector<size_t>> &a_groups);

  private:
    struct impl;
    std::unique_ptr<impl> m_p;
};

} // namespace zyl
