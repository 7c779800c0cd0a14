#include "zylng/meshing/detail/MePolyMesher.h"

#include "zylng/geometry/geoms.h"
#include "zylng/meshing/MeMultiPolyMesherIo.h"
#include "zylng/meshing/detail/MePolyPaverToMeshPts.h"
#include "zylng/meshing/detail/MePolyRedistributePts.h"
#include "zylng/meshing/detail/MeRefinePtsToPolys.h"
#include "zylng/meshing/detail/MeRelaxer.h"
#include "zylng/misc/ZyEnsure.h"
#include "zylng/triangulate/TrBreaklineAdder.h"
#include "zylng/triangulate/TrTinGeom.h"
#include "zylng/triangulate/TrTriangulatorPoints.h"
#include "zylng/triangulate/triangulate.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace zyl {
namespace {

// Triangle marks of the deletion step.
constexpr int kMeshVisited = 1;
constexpr int kMeshDelete = 2;
constexpr int kMeshKeep = 4;
constexpr int kMeshBoundary = 8;

// The loops closed: a boundary's last point joins its first.
std::vector<std::vector<int>> MeshClosedLoops(const std::vector<int> &a_outer,
                                              const std::vector<std::vector<int>> &a_inners) {
    std::vector<std::vector<int>> loops;
    loops.push_back(a_outer);
    loops.insert(loops.end(), a_inners.begin(), a_inners.end());
    for (std::vector<int> &loop : loops) {
        if (!loop.empty())
            loop.push_back(loop.front());
    }
    return loops;
}

} // namespace

std::shared_ptr<MePolyMesher> MePolyMesher::New() { return std::make_shared<MePolyMesherImpl>(); }

MePolyMesherImpl::MePolyMesherImpl()
    : m_points(std::make_shared<std::vector<Pt3d>>()), m_tin(TrTinGeom::New()),
      m_redistributor(MePolyRedistributePts::New()), m_paver(MePolyPaverToMeshPts::New()),
      m_refiner(MeRefinePtsToPolys::New()), m_relaxer(MeRelaxer::New()) {}

void MePolyMesherImpl::SetObserver(std::shared_ptr<Observer> a_observer) {
    m_observer = std::move(a_observer);
}

bool MePolyMesherImpl::MeshIt(const MeMultiPolyMesherInput &a_input, size_t a_polyIdx,
                              std::vector<Pt3d> &a_points, std::vector<int> &a_triangles) {
    ZY_ENSURE_TRUE(a_polyIdx < a_input.oPolys.size() &&
                       (a_input.iPolys.empty() || a_polyIdx < a_input.iPolys.size()) &&
                       (a_input.bias.empty() || a_polyIdx < a_input.bias.size()),
                   false);
    m_outPoly = a_input.oPolys[a_polyIdx];
    m_inPolys =
        a_input.iPolys.empty() ? std::vector<std::vector<Pt3d>>{} : a_input.iPolys[a_polyIdx];
    m_bias = a_input.bias.empty() ? 1.0 : a_input.bias[a_polyIdx];
    m_refiner->SetRefinePoints(a_input.refPts, a_input.refSizes, a_input.refFlags);
    m_redistributor->BuildSizeFunction(m_outPoly, m_inPolys, m_bias, m_flag);
    m_paver->SetRedistributor(m_redistributor);
    return MeshFromInputs(a_points, a_triangles);
}

bool MePolyMesherImpl::MeshPolygon(const std::vector<Pt3d> &a_outPoly,
                                   const std::vector<std::vector<Pt3d>> &a_inPolys, double a_bias,
                                   std::vector<Pt3d> &a_points, std::vector<int> &a_triangles) {
    m_outPoly = a_outPoly;
    m_inPolys = a_inPolys;
    m_bias = a_bias;
    return MeshFromInputs(a_points, a_triangles);
}

bool MePolyMesherImpl::MeshFromInputs(std::vector<Pt3d> &a_points, std::vector<int> &a_triangles) {
    try {
        SetToleranceFromExtents();
        if (!m_skipPaving)
            PaveToMeshPoints();
        TriangulateMeshPoints();
        LocatePolygonPoints();
        InsertBoundaryBreaklines();
        RemoveOutsideTriangles();
        RelaxInterior();
        InsertBoundaryBreaklines();
        RemoveOutsideTriangles();
        a_points = std::move(*m_points);
        a_triangles = std::move(m_tin->Triangles());
        m_tin->Clear();
        return true;
    } catch (const std::exception &error) {
        ZY_LOG(ZY_SEVERITY::stackable, error.what());
        return false;
    }
}

void MePolyMesherImpl::SetToleranceFromExtents() {
    if (m_outPoly.empty())
        return;
    Pt3d lo = m_outPoly.front(), hi = m_outPoly.front();
    for (const Pt3d &p : m_outPoly)
        gmAddToExtents(p, lo, hi);
    m_xyTol = std::max(gmXyDistance(lo, hi) * 1e-9, 1e-9);
}

void MePolyMesherImpl::PaveToMeshPoints() {
    m_paver->SetObserver(m_observer);
    m_paver->PolyToMeshPts(m_outPoly, m_inPolys, m_bias, m_xyTol, m_flag, *m_points);
}

void MePolyMesherImpl::TriangulateMeshPoints() {
    m_tin->SetPoints(m_points);
    // The triangulator appends: what a failed polygon left must not stay.
    m_tin->Triangles().clear();
    m_tin->TrianglesOfPoints().clear();
    TrTriangulatorPoints triangulator(*m_points, m_tin->Triangles(), &m_tin->TrianglesOfPoints());
    triangulator.AttachObserver(m_observer);
    if (!trTriangulateIt(triangulator))
        throw std::runtime_error("Error triangulating mesh points.");
}

void MePolyMesherImpl::LocatePolygonPoints() {
    const std::vector<Pt3d> &pts = *m_points;
    const auto locate = [&](const std::vector<Pt3d> &a_loop) {
        std::vector<int> idxs;
        for (const Pt3d &p : a_loop) {
            const auto found = std::find_if(pts.begin(), pts.end(), [&](const Pt3d &q) {
                return gmEqualPointsXY(p, q, m_xyTol);
            });
            if (found == pts.end())
                throw std::runtime_error("Polygon point not in mesh points.");
            idxs.push_back(static_cast<int>(found - pts.begin()));
        }
        return idxs;
    };
    m_outPolyIdxs = locate(m_outPoly);
    m_inPolyIdxs.clear();
    for (const std::vector<Pt3d> &inner : m_inPolys)
        m_inPolyIdxs.push_back(locate(inner));
}

void MePolyMesherImpl::InsertBoundaryBreaklines() {
    const std::shared_ptr<TrBreaklineAdder> adder = TrBreaklineAdder::New();
    adder->AttachObserver(m_observer);
    adder->SetTin(m_tin, m_xyTol);
    // The closing segments are forced too: the fill that spreads the
    // boundary marks would leak through any gap in the boundary.
    const std::vector<std::vector<int>> loops = MeshClosedLoops(m_outPolyIdxs, m_inPolyIdxs);
    adder->AddBreakline(loops.front());
    adder->AddBreaklines({loops.begin() + 1, loops.end()});
}

void MePolyMesherImpl::RemoveOutsideTriangles() {
    const std::vector<std::vector<int>> loops = MeshClosedLoops(m_outPolyIdxs, m_inPolyIdxs);
    if (m_observer) {
        m_observer->BeginOperation("Deleting triangles outside of polygon.");
        m_observer->ReportProgress(0.0);
    }
    std::vector<int> flags(m_tin->TriangleCount(), 0);
    for (const std::vector<int> &loop : loops) {
        for (size_t k = 0; k + 1 < loop.size(); ++k) {
            const int a = loop[k], b = loop[k + 1];
            int left = -1, localA = 0, localB = 0;
            if (m_tin->TriangleWithEdge(a, b, left, localA, localB) && !(flags[left] & kMeshKeep))
                flags[left] = kMeshBoundary | kMeshDelete;
            const int right = m_tin->TriangleWithReversedEdge(a, b);
            if (right >= 0)
                flags[right] = kMeshBoundary | kMeshKeep;
        }
    }
    ReportProgress(0.4);
    MarkNeighbors(flags);
    ReportProgress(0.8);
    std::set<int> doomed;
    for (size_t t = 0; t < flags.size(); ++t) {
        if (flags[t] & kMeshDelete)
            doomed.insert(static_cast<int>(t));
    }
    m_tin->DeleteTriangles(doomed);
    ReportProgress(0.99);
}

void MePolyMesherImpl::MarkNeighbors(std::vector<int> &a_flags) {
    ZY_ENSURE_TRUE_VOID(!m_tin->Triangles().empty());
    const int count = static_cast<int>(a_flags.size());
    const auto hasUnmarkedNeighbour = [&](int a_tri) {
        for (int e = 0; e < 3; ++e) {
            const int adj = m_tin->AdjacentTriangle(a_tri, e);
            if (adj >= 0 && a_flags[adj] == 0)
                return true;
        }
        return false;
    };
    std::deque<int> queue;
    for (int seed = 0; seed < count; ++seed) {
        if (!(a_flags[seed] & kMeshBoundary) || (a_flags[seed] & kMeshVisited) ||
            !hasUnmarkedNeighbour(seed))
            continue;
        queue.push_back(seed);
        while (!queue.empty()) {
            const int tri = queue.front();
            queue.pop_front();
            a_flags[tri] |= kMeshVisited;
            const int mark = (a_flags[tri] & kMeshKeep) ? kMeshKeep : kMeshDelete;
            for (int e = 0; e < 3; ++e) {
                const int adj = m_tin->AdjacentTriangle(tri, e);
                if (adj >= 0 && a_flags[adj] == 0) {
                    a_flags[adj] = mark;
                    queue.push_back(adj);
                }
            }
        }
    }
    for (int &flag : a_flags) {
        if (flag == 0)
            flag = kMeshDelete;
    }
}

void MePolyMesherImpl::RelaxInterior() {
    std::vector<int> fixedPts = m_outPolyIdxs;
    for (const std::vector<int> &inner : m_inPolyIdxs)
        fixedPts.insert(fixedPts.end(), inner.begin(), inner.end());
    m_relaxer->Relax(fixedPts, m_tin);
}

void MePolyMesherImpl::ReportProgress(double a_fraction) const {
    if (m_observer)
        m_observer->ReportProgress(a_fraction);
}

} // namespace zyl
