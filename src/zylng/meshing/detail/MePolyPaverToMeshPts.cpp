#include "zylng/meshing/detail/MePolyPaverToMeshPts.h"

#include "zylng/interpolate/PtSearch.h"
#include "zylng/meshing/MeLoopSet.h"
#include "zylng/meshing/detail/MeIntersectPolys.h"
#include "zylng/meshing/detail/MePolyCleaner.h"
#include "zylng/meshing/detail/MePolyOffsetter.h"
#include "zylng/meshing/detail/MePolyRedistributePts.h"

#include <algorithm>
#include <list>

namespace zyl {
namespace {

struct PavePoly {
    std::vector<Pt3d> m_outPoly;
    std::vector<std::vector<Pt3d>> m_inPolys;
};

double BoxArea(const std::vector<Pt3d> &a_pts) {
    if (a_pts.empty())
        return 0.0;
    const auto [minX, maxX] = std::minmax_element(
        a_pts.begin(), a_pts.end(), [](const Pt3d &a, const Pt3d &b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(
        a_pts.begin(), a_pts.end(), [](const Pt3d &a, const Pt3d &b) { return a.y < b.y; });
    return (maxY->y - minY->y) * (maxX->x - minX->x);
}

class MePolyPaverToMeshPtsImpl : public MePolyPaverToMeshPts {
  public:
    bool PolyToMeshPts(const std::vector<Pt3d> &a_outPoly,
                       const std::vector<std::vector<Pt3d>> &a_inPolys, double a_bias,
                       double a_xyTol, bool a_flag, std::vector<Pt3d> &a_outPts) override;
    void SetRedistributor(std::shared_ptr<MePolyRedistributePts> a_redistributor) override {
        m_givenRedistributor = std::move(a_redistributor);
    }
    void SetObserver(std::shared_ptr<Observer> a_observer) override {
        m_observer = std::move(a_observer);
    }

  private:
    void SetUpPaving();
    void PaveWorkList();
    void OffsetPolygon(const PavePoly &a_poly);
    void UniteAndClean();
    void RedistributeOffsetLoops();
    void AppendNewPolygons();
    void AddPolyPts(const PavePoly &a_poly);
    void ReleaseWorkObjects();
    double WorkListMeasure() const;

    std::shared_ptr<std::vector<Pt3d>> m_pts;
    std::list<PavePoly> m_polys;
    std::shared_ptr<PtSearch> m_ptSearch;
    std::shared_ptr<MePolyOffsetter> m_offsetter;
    std::shared_ptr<MePolyCleaner> m_cleaner;
    std::shared_ptr<MePolyRedistributePts> m_redistributor;
    std::shared_ptr<MePolyRedistributePts> m_givenRedistributor;
    double m_xyTol = 1e-9;
    double m_bias = 1.0;
    bool m_flag = false;
    double m_totalMeasure = 0.0;
    std::shared_ptr<Observer> m_observer;
    std::vector<MeLoopSet> m_offsetOutputs;
};

bool MePolyPaverToMeshPtsImpl::PolyToMeshPts(const std::vector<Pt3d> &a_outPoly,
                                             const std::vector<std::vector<Pt3d>> &a_inPolys,
                                             double a_bias, double a_xyTol, bool a_flag,
                                             std::vector<Pt3d> &a_outPts) {
    m_bias = a_bias;
    m_xyTol = a_xyTol;
    m_flag = a_flag;
    if (a_outPoly.empty())
        return false;
    for (const std::vector<Pt3d> &inner : a_inPolys) {
        if (inner.empty())
            return false;
    }
    m_polys.push_back({a_outPoly, a_inPolys});
    SetUpPaving();
    PaveWorkList();
    a_outPts.swap(*m_pts);
    ReleaseWorkObjects();
    return true;
}

void MePolyPaverToMeshPtsImpl::SetUpPaving() {
    m_pts = std::make_shared<std::vector<Pt3d>>();
    m_ptSearch = PtSearch::New(true);
    m_ptSearch->SetVectorThatGrows(m_pts);
    m_offsetter = MePolyOffsetter::New();
    m_cleaner = MePolyCleaner::New();
    m_totalMeasure = WorkListMeasure();
    if (m_givenRedistributor) {
        m_redistributor = m_givenRedistributor;
        return;
    }
    m_redistributor = MePolyRedistributePts::New();
    m_redistributor->BuildSizeFunction(m_polys.front().m_outPoly, m_polys.front().m_inPolys, m_bias,
                                       m_flag);
}

void MePolyPaverToMeshPtsImpl::PaveWorkList() {
    if (m_observer) {
        m_observer->BeginOperation("Paving Polygon");
        m_observer->ReportProgress(0.0);
    }
    while (!m_polys.empty()) {
        const PavePoly &poly = m_polys.front();
        OffsetPolygon(poly);
        UniteAndClean();
        RedistributeOffsetLoops();
        UniteAndClean();
        AppendNewPolygons();
        AddPolyPts(poly);
        m_polys.pop_front();
        if (m_observer) {
            // A polygon of no area has nothing to measure progress by.
            const double done =
                m_totalMeasure > 0.0 ? (m_totalMeasure - WorkListMeasure()) / m_totalMeasure : 1.0;
            m_observer->ReportProgress(done);
        }
    }
}

void MePolyPaverToMeshPtsImpl::OffsetPolygon(const PavePoly &a_poly) {
    m_offsetOutputs.clear();
    m_offsetter->Offset(a_poly.m_outPoly, 0, m_offsetOutputs.emplace_back(), m_xyTol);
    for (const std::vector<Pt3d> &inner : a_poly.m_inPolys)
        m_offsetter->Offset(inner, 1, m_offsetOutputs.emplace_back(), m_xyTol);
}

void MePolyPaverToMeshPtsImpl::UniteAndClean() {
    MeLoopSet united, cleaned;
    m_cleaner->UniteOffsetOutputs(m_offsetOutputs, united, m_xyTol);
    m_cleaner->CleanOffsetOutput(united, cleaned, m_xyTol);
    m_offsetOutputs.assign(1, std::move(cleaned));
}

void MePolyPaverToMeshPtsImpl::RedistributeOffsetLoops() {
    if (!m_redistributor || m_offsetOutputs.empty())
        return;
    MeLoopSet respaced;
    m_redistributor->RedistributeLoops(m_offsetOutputs.front(), respaced);
    m_offsetOutputs.front() = std::move(respaced);
}

void MePolyPaverToMeshPtsImpl::AppendNewPolygons() {
    if (m_offsetOutputs.empty())
        return;
    const MeLoopSet &record = m_offsetOutputs.front();
    std::vector<std::vector<size_t>> groups;
    {
        MeIntersectPolys intersector;
        intersector.IntersectAndUnite(record, groups);
    }
    const auto loopPts = [&record](size_t a_loop) {
        std::vector<Pt3d> pts;
        for (size_t idx : record.m_loops[a_loop])
            pts.push_back(record.m_pts[idx]);
        return pts;
    };
    for (const std::vector<size_t> &group : groups) {
        if (group.empty())
            continue;
        PavePoly &poly = m_polys.emplace_back();
        poly.m_outPoly = loopPts(group.front());
        for (size_t k = 1; k < group.size(); ++k)
            poly.m_inPolys.push_back(loopPts(group[k]));
    }
}

void MePolyPaverToMeshPtsImpl::AddPolyPts(const PavePoly &a_poly) {
    int idx = 0;
    for (const Pt3d &p : a_poly.m_outPoly)
        m_ptSearch->AddPtToVectorIfUnique(p, m_xyTol, idx);
    for (const std::vector<Pt3d> &inner : a_poly.m_inPolys) {
        for (const Pt3d &p : inner)
            m_ptSearch->AddPtToVectorIfUnique(p, m_xyTol, idx);
    }
}

void MePolyPaverToMeshPtsImpl::ReleaseWorkObjects() {
    m_pts.reset();
    m_ptSearch.reset();
    m_offsetter.reset();
    m_cleaner.reset();
    m_redistributor.reset();
    m_offsetOutputs.clear();
}

double MePolyPaverToMeshPtsImpl::WorkListMeasure() const {
    double measure = 0.0;
    for (const PavePoly &poly : m_polys) {
        measure += BoxArea(poly.m_outPoly);
        for (const std::vector<Pt3d> &inner : poly.m_inPolys)
            measure -= BoxArea(inner);
    }
    return measure;
}

} // namespace

std::shared_ptr<MePolyPaverToMeshPts> MePolyPaverToMeshPts::New() {
    return std::make_shared<MePolyPaverToMeshPtsImpl>();
}

} // namespace zyl
