#include "zylng/meshing/detail/MePolyCleaner.h"

#include "zylng/meshing/detail/MeIntersectPolys.h"
#include "zylng/meshing/detail/MePolyPts.h"

#include <list>

namespace zyl {

class MePolyCleanerImpl : public MePolyCleaner {
  public:
    void CleanOffsetLoop(const std::vector<Pt3d> &a_pts, int a_loopType, double a_xyTol,
                         MeLoopSet &a_out) override {
        MePolyPts polyPts;
        polyPts.SetXyTol(a_xyTol);
        polyPts.Pts() = a_pts;
        const MePolyPts::Loop loop = polyPts.CollapsedLoop();
        polyPts.IntersectSegments(loop);
        std::list<size_t> walk = polyPts.LoopWithIntersectionPts(loop);
        MePolyPts::LoopList loops;
        MePolyPts::SplitIntoLoops(walk, loops);
        std::vector<int> loopTypes;
        if (a_loopType != 0 && loops.size() > 1)
            polyPts.ClassifyLoopsFromInPolyAndRemoveInvalid(loops, loopTypes);
        else
            polyPts.RemoveLoopsByOrientation(loops, a_loopType);
        if (loopTypes.empty())
            loopTypes.assign(loops.size(), a_loopType);
        a_out.m_pts = polyPts.Pts();
        a_out.m_loops.assign(loops.begin(), loops.end());
        a_out.m_loopTypes = std::move(loopTypes);
    }

    void UniteOffsetOutputs(const std::vector<MeLoopSet> &a_inputs, MeLoopSet &a_out,
                            double a_xyTol) override {
        MeIntersectPolys intersector;
        intersector.SetupForMerge(a_inputs, a_xyTol);
        intersector.BuildEnvelopes();
        intersector.PrepareMerge();
        intersector.UniteOverlapping();
        intersector.WriteResult(a_out);
    }

    void CleanOffsetOutput(const MeLoopSet &a_input, MeLoopSet &a_out, double a_xyTol) override {
        MeIntersectPolys intersector;
        intersector.SetupForCut(a_input, a_xyTol);
        intersector.BuildEnvelopes();
        intersector.SubtractInsides();
        intersector.WriteResult(a_out);
    }
};

std::shared_ptr<MePolyCleaner> MePolyCleaner::New() {
    return std::make_shared<MePolyCleanerImpl>();
}

} // namespace zyl
