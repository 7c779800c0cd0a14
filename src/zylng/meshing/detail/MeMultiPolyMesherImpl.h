#pragma once
// The multi-polygon mesher's accumulated mesh and the two halves of joining a
// polygon's mesh to it.
#include "zylng/meshing/MeMultiPolyMesher.h"

namespace zyl {

class PtSearch;

class MeMultiPolyMesherImpl : public MeMultiPolyMesher {
  public:
    MeMultiPolyMesherImpl();
    ~MeMultiPolyMesherImpl() override;
    bool MeshIt(const MeMultiPolyMesherInput &a_input, std::vector<Pt3d> &a_points,
                std::vector<int> &a_triangles) override;
    void SetObserver(std::shared_ptr<Observer> a_observer) override;

    // The first non-empty mesh is taken as it is; later ones through
    // AddUniquePoints and RenumberNewMesh.
    void AppendPolygonMesh(std::vector<Pt3d> &a_points, std::vector<int> &a_triangles);
    // Appends the points not within 1e-9 of an accumulated one; for the
    // others, the accumulated index (a_oldIdxs) and their own (a_newIdxs).
    void AddUniquePoints(const std::vector<Pt3d> &a_points, std::vector<int> &a_oldIdxs,
                         std::vector<int> &a_newIdxs) const;
    // Rewrites a polygon's corners into the accumulated numbering; a_n is the
    // point count before the polygon.
    void RenumberNewMesh(int a_n, const std::vector<int> &a_oldIdxs,
                         const std::vector<int> &a_newIdxs, std::vector<int> &a_triangles) const;

    // A fresh run's point search, for joining meshes without MeshIt.
    void StartRun();
    const std::vector<Pt3d> &AccumulatedPoints() const { return *m_points; }
    const std::vector<int> &AccumulatedTriangles() const { return m_triangles; }

  private:
    std::shared_ptr<std::vector<Pt3d>> m_points;
    std::vector<int> m_triangles;
    std::shared_ptr<PtSearch> m_ptSearch;
    std::shared_ptr<Observer> m_observer;
};

} // namespace zyl
