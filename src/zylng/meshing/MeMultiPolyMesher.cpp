#include "zylng/meshing/MeMultiPolyMesher.h"

#include "zylng/interpolate/PtSearch.h"
#include "zylng/meshing/MeMultiPolyMesherIo.h"
#include "zylng/meshing/detail/MeMultiPolyMesherImpl.h"
#include "zylng/meshing/detail/MePolyMesher.h"
#include "zylng/misc/ZyEnsure.h"

#include <algorithm>

namespace zyl {

std::shared_ptr<MeMultiPolyMesher> MeMultiPolyMesher::New() {
    return std::make_shared<MeMultiPolyMesherImpl>();
}

MeMultiPolyMesherImpl::MeMultiPolyMesherImpl() : m_points(std::make_shared<std::vector<Pt3d>>()) {}

MeMultiPolyMesherImpl::~MeMultiPolyMesherImpl() = default;

bool MeMultiPolyMesherImpl::MeshIt(const MeMultiPolyMesherInput &a_input,
                                   std::vector<Pt3d> &a_points, std::vector<int> &a_triangles) {
    const auto &oPolys = a_input.oPolys;
    const auto &iPolys = a_input.iPolys;
    const auto &bias = a_input.bias;
    ZY_ENSURE_TRUE(!oPolys.empty(), false);
    ZY_ENSURE_TRUE(bias.empty() || oPolys.size() == bias.size(), false);
    ZY_ENSURE_TRUE(iPolys.empty() || oPolys.size() == iPolys.size(), false);
    const std::shared_ptr<MePolyMesher> mesher = MePolyMesher::New();
    StartRun();
    std::vector<Pt3d> points;
    std::vector<int> triangles;
    for (size_t i = 0; i < oPolys.size(); ++i) {
        points.clear();
        triangles.clear();
        if (!mesher->MeshIt(a_input, i, points, triangles))
            return false;
        AppendPolygonMesh(points, triangles);
    }
    a_points = std::move(*m_points);
    m_points->clear();
    a_triangles = std::move(m_triangles);
    m_triangles.clear();
    m_ptSearch.reset();
    return true;
}

void MeMultiPolyMesherImpl::StartRun() {
    // A run starts from nothing, whatever a failed run left behind.
    m_points = std::make_shared<std::vector<Pt3d>>();
    m_triangles.clear();
    m_ptSearch = PtSearch::New(true);
}

void MeMultiPolyMesherImpl::SetObserver(std::shared_ptr<Observer> a_observer) {
    m_observer = std::move(a_observer);
}

void MeMultiPolyMesherImpl::AppendPolygonMesh(std::vector<Pt3d> &a_points,
                                              std::vector<int> &a_triangles) {
    if (m_points->empty()) {
        m_points->swap(a_points);
        m_triangles.swap(a_triangles);
        a_points.clear();
        a_triangles.clear();
        m_ptSearch->SetVectorThatGrows(m_points);
        return;
    }
    const int n = static_cast<int>(m_points->size());
    std::vector<int> oldIdxs, newIdxs;
    AddUniquePoints(a_points, oldIdxs, newIdxs);
    RenumberNewMesh(n, oldIdxs, newIdxs, a_triangles);
    m_triangles.insert(m_triangles.end(), a_triangles.begin(), a_triangles.end());
}

void MeMultiPolyMesherImpl::AddUniquePoints(const std::vector<Pt3d> &a_points,
                                            std::vector<int> &a_oldIdxs,
                                            std::vector<int> &a_newIdxs) const {
    a_oldIdxs.clear();
    a_newIdxs.clear();
    ZY_ENSURE_TRUE_VOID(!a_points.empty());
    for (size_t j = 0; j < a_points.size(); ++j) {
        int idx = -1;
        if (!m_ptSearch->AddPtToVectorIfUnique(a_points[j], 1e-9, idx)) {
            a_oldIdxs.push_back(idx);
            a_newIdxs.push_back(static_cast<int>(j));
        }
    }
}

void MeMultiPolyMesherImpl::RenumberNewMesh(int a_n, const std::vector<int> &a_oldIdxs,
                                            const std::vector<int> &a_newIdxs,
                                            std::vector<int> &a_triangles) const {
    // a_newIdxs ascends, so the duplicates before a corner are found by search.
    for (int &corner : a_triangles) {
        const auto it = std::lower_bound(a_newIdxs.begin(), a_newIdxs.end(), corner);
        if (it != a_newIdxs.end() && *it == corner) {
            corner = a_oldIdxs[it - a_newIdxs.begin()];
        } else {
            corner = corner - static_cast<int>(it - a_newIdxs.begin()) + a_n;
        }
    }
}

} // namespace zyl
