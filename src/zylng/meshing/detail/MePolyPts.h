#pragma once
// The workbench on which a raw offset loop, which may touch or cross itself,
// is untangled into simple loops with a type each; it also answers the
// containment questions of the loop intersector and adds points without
// duplicates. Only x and y take part; z is carried along.
#include "zylng/geometry/Pt.h"

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace zyl {

class PtSearch;

class MePolyPts {
  public:
    using Loop = std::vector<size_t>;
    using LoopList = std::list<Loop>;
    // Points found on a segment, by their parameter along it (0 at its start).
    using SegmentPts = std::multimap<double, size_t>;

    // Copies share one record.
    struct impl {
        double m_xyTol = 1e-9;
        std::shared_ptr<std::vector<Pt3d>> m_pts = std::make_shared<std::vector<Pt3d>>();
        // Keyed by the address of the loop's index vector, then by segment.
        std::map<const Loop *, std::map<size_t, SegmentPts>> m_segIntersections;
        std::shared_ptr<PtSearch> m_ptSearch;
    };

    MePolyPts();

    double XyTol() const { return m_p->m_xyTol; }
    void SetXyTol(double a_tol) { m_p->m_xyTol = a_tol; }
    std::vector<Pt3d> &Pts() { return *m_p->m_pts; }
    const std::vector<Pt3d> &Pts() const { return *m_p->m_pts; }

    // For every point the lowest index of the points within the tolerance of
    // it, followed through to the one that stands for them all.
    std::vector<size_t> CoincidentPtMap() const;
    // The point list as one closed loop of mapped indices, runs of equal
    // neighbours reduced to one; the last entry is not compared with the first.
    Loop CollapsedLoop() const;
    // Records every place where two segments of the loop meet, appending the
    // crossings inside both segments to the points. LoopWithIntersectionPts
    // must be given the same vector object.
    void IntersectSegments(const Loop &a_loop);
    std::list<size_t> LoopWithIntersectionPts(const Loop &a_loop) const;
    // Consumes the sequence: back-and-forth spikes go, and every stretch that
    // returns to a point it passed becomes a loop of its own, in the order the
    // loops close.
    static void SplitIntoLoops(std::list<size_t> &a_sequence, LoopList &a_loops);
    // Type 0 keeps clockwise loops, type 1 counter-clockwise ones, any other
    // type all; loops of zero area always stay.
    void RemoveLoopsByOrientation(LoopList &a_loops, int a_loopType) const;
    // For the loops of a hole's offset: keeps the valid ones by orientation
    // and nesting and appends their types (1 or 2).
    void ClassifyLoopsFromInPolyAndRemoveInvalid(LoopList &a_loops,
                                                 std::vector<int> &a_loopTypes) const;
    // Every point of the inner loop inside or on the outer loop.
    bool LoopInsideLoop(const Loop &a_outer, const Loop &a_inner) const;
    // As LoopInsideLoop against a ring the caller has closed.
    bool LoopInsidePolygon(const std::vector<Pt3d> &a_polygon, const Loop &a_loop) const;
    // The lowest index of a point within the tolerance, else the index of the
    // point appended.
    size_t AddUniquePt(const Pt3d &a_point);

  private:
    std::shared_ptr<impl> m_p;
};

} // namespace zyl
