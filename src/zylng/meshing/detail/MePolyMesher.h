#pragma once
// Meshes one polygon with its holes: size function, paving, triangulation,
// boundaries forced in, triangles outside the polygon and in its holes
// deleted, interior relaxed, then boundaries and deletion once more.
#include "zylng/geometry/Pt.h"
#include "zylng/misc/Observer.h"

#include <memory>
#include <set>
#include <vector>

namespace zyl {

struct MeMultiPolyMesherInput;
class MePolyPaverToMeshPts;
class MePolyRedistributePts;
class MeRefinePtsToPolys;
class MeRelaxer;
class TrTinGeom;

class MePolyMesher {
  public:
    static std::shared_ptr<MePolyMesher> New();
    virtual ~MePolyMesher() = default;
    // Meshes polygon a_polyIdx of the input; an index beyond its lists is
    // refused. On success the mesh replaces both lists (three point indices
    // per counter-clockwise triangle); on failure, logged, they stay.
    virtual bool MeshIt(const MeMultiPolyMesherInput &a_input, size_t a_polyIdx,
                        std::vector<Pt3d> &a_points, std::vector<int> &a_triangles) = 0;
    virtual void SetObserver(std::shared_ptr<Observer> a_observer) = 0;
};

class MePolyMesherImpl : public MePolyMesher {
  public:
    MePolyMesherImpl();
    bool MeshIt(const MeMultiPolyMesherInput &a_input, size_t a_polyIdx,
                std::vector<Pt3d> &a_points, std::vector<int> &a_triangles) override;
    void SetObserver(std::shared_ptr<Observer> a_observer) override;
    // Meshes with the size function and refine points as they stand.
    virtual bool MeshPolygon(const std::vector<Pt3d> &a_outPoly,
                             const std::vector<std::vector<Pt3d>> &a_inPolys, double a_bias,
                             std::vector<Pt3d> &a_points, std::vector<int> &a_triangles);

    // With paving skipped, the points put in MeshPoints() are meshed as they
    // are.
    void SetSkipPaving(bool a_skip) { m_skipPaving = a_skip; }
    std::vector<Pt3d> &MeshPoints() { return *m_points; }
    double XyTol() const { return m_xyTol; }

  private:
    bool MeshFromInputs(std::vector<Pt3d> &a_points, std::vector<int> &a_triangles);
    void SetToleranceFromExtents();
    void PaveToMeshPoints();
    void TriangulateMeshPoints();
    void LocatePolygonPoints();
    void InsertBoundaryBreaklines();
    void RemoveOutsideTriangles();
    void MarkNeighbors(std::vector<int> &a_flags);
    void RelaxInterior();
    void ReportProgress(double a_fraction) const;

    std::vector<Pt3d> m_outPoly;
    std::vector<std::vector<Pt3d>> m_inPolys;
    std::shared_ptr<std::vector<Pt3d>> m_points;
    std::shared_ptr<TrTinGeom> m_tin;
    std::shared_ptr<MePolyRedistributePts> m_redistributor;
    std::shared_ptr<MePolyPaverToMeshPts> m_paver;
    std::shared_ptr<MeRefinePtsToPolys> m_refiner;
    std::shared_ptr<MeRelaxer> m_relaxer;
    double m_bias = 1.0;
    bool m_flag = false;
    std::vector<int> m_outPolyIdxs;
    std::vector<std::vector<int>> m_inPolyIdxs;
    double m_xyTol = 1e-9;
    bool m_skipPaving = false;
    std::shared_ptr<Observer> m_observer;
};

} // namespace zyl
