#pragma once
// The terse answer of the multi-polygon intersector: one polygon id per
// stretch of the segment, settling corner touches, edges shared by two
// polygons and exits and entries at the same place.
#include "zylng/geometry/GmMultiPolyIntersectionSorter.h"

namespace zyl {

class GmMultiPolyIntersectionSorterTerse : public GmMultiPolyIntersectionSorter {
  public:
    void Sort(GmMultiPolyIntersectorData *a_data, std::vector<int> &a_polyids,
              std::vector<double> &a_tvalues, std::vector<Pt3d> &a_pts, double a_tol) override;

  private:
    struct Classified {
        std::vector<size_t> previous, next, neither;
    };

    void RemoveCornerTouches();
    void RemoveDuplicateEdges();
    void SwapAdjacents();
    void IntersectionsToPolyIdsAndTValues(std::vector<int> &a_polyids,
                                          std::vector<double> &a_tvalues, std::vector<Pt3d> &a_pts);
    void IntersectionsToPolyIdsAndTValuesFor2(std::vector<int> &a_polyids,
                                              std::vector<double> &a_tvalues,
                                              std::vector<Pt3d> &a_pts);
    void IntersectionsToPolyIdsAndTValuesFor3OrMore(std::vector<int> &a_polyids,
                                                    std::vector<double> &a_tvalues,
                                                    std::vector<Pt3d> &a_pts);
    void FixArrays(std::vector<int> &a_polyids, std::vector<double> &a_tvalues);

    std::vector<size_t> FindTGroups() const;
    bool PolyInGroup(int a_poly, const std::vector<size_t> &a_groups, size_t a_group) const;
    Classified FindPreviousNextNeither(const std::vector<size_t> &a_groups, size_t a_group) const;
    void RemoveEntries(std::vector<size_t> a_marked);

    GmMultiPolyIntersectorData *m_d = nullptr;
    double m_tol = 0.0;
};

} // namespace zyl
