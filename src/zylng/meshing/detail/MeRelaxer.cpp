#include "zylng/meshing/detail/MeRelaxer.h"

#include "zylng/misc/ZyEnsure.h"
#include "zylng/triangulate/TrTinGeom.h"

#include <cmath>
#include <string>

namespace zyl {
namespace {

class MeRelaxerImpl : public MeRelaxer {
  public:
    void Relax(const std::vector<int> &a_fixedPts, std::shared_ptr<TrTinGeom> a_tin) override;
    void SetObserver(std::shared_ptr<Observer> a_observer) override {
        m_observer = std::move(a_observer);
    }

  private:
    void ComputeCentroids();
    void RelaxPass(int a_pass);
    Pt3d AreaWeightedCentroid(int a_point) const;
    bool AdjacentTrianglesPositive(int a_point) const;

    std::shared_ptr<TrTinGeom> m_tin;
    const std::vector<int> *m_fixedPts = nullptr;
    std::vector<Pt3d> m_centroids;
    std::vector<int> m_ptFlags;
    std::shared_ptr<Observer> m_observer;
};

void MeRelaxerImpl::Relax(const std::vector<int> &a_fixedPts, std::shared_ptr<TrTinGeom> a_tin) {
    ZY_ENSURE_TRUE_VOID(a_tin);
    m_tin = std::move(a_tin);
    m_fixedPts = &a_fixedPts;
    ComputeCentroids();
    const std::vector<std::vector<int>> &trisOfPts = m_tin->TrianglesOfPoints();
    const size_t n = m_tin->Points().size();
    m_ptFlags.assign(n, 0);
    for (size_t i = 0; i < n && i < trisOfPts.size(); ++i)
        m_ptFlags[i] = trisOfPts[i].empty() ? 0 : 1;
    for (int idx : *m_fixedPts) {
        if (idx < 0 || static_cast<size_t>(idx) >= n) {
            ZY_LOG(ZY_SEVERITY::debug, "Fixed point index " + std::to_string(idx) +
                                           " is not a point of the mesh; ignored.");
            continue;
        }
        m_ptFlags[idx] = 0;
    }
    for (int pass = 1; pass <= 3; ++pass) {
        RelaxPass(pass);
        m_tin->OptimizeTriangulation();
    }
    m_fixedPts = nullptr;
}

void MeRelaxerImpl::ComputeCentroids() {
    const size_t count = m_tin->TriangleCount();
    m_centroids.clear();
    m_centroids.reserve(count);
    for (size_t t = 0; t < count; ++t)
        m_centroids.push_back(m_tin->CentroidOfTriangle(static_cast<int>(t)));
}

Pt3d MeRelaxerImpl::AreaWeightedCentroid(int a_point) const {
    double area = 0.0, x = 0.0, y = 0.0;
    for (int t : m_tin->TrianglesOfPoints()[a_point]) {
        const double a = m_tin->TriangleArea(t);
        area += a;
        x += a * m_centroids[t].x;
        y += a * m_centroids[t].y;
    }
    return {x / area, y / area, 0.0};
}

bool MeRelaxerImpl::AdjacentTrianglesPositive(int a_point) const {
    // 2^-23: the float epsilon, relative to the area.
    constexpr double kRelaxAreaEps = 1.1920928955078125e-7;
    for (int t : m_tin->TrianglesOfPoints()[a_point]) {
        const double a = m_tin->TriangleArea(t);
        if (!(a > std::fabs(a) * kRelaxAreaEps))
            return false;
    }
    return true;
}

void MeRelaxerImpl::RelaxPass(int a_pass) {
    std::vector<Pt3d> &pts = m_tin->Points();
    const size_t n = pts.size();
    for (size_t j = 0; j < n; ++j) {
        if (m_ptFlags[j] != 0) {
            const int point = static_cast<int>(j);
            const Pt3d before = pts[j];
            const Pt3d trial = AreaWeightedCentroid(point);
            pts[j].x = trial.x;
            pts[j].y = trial.y;
            if (!AdjacentTrianglesPositive(point))
                pts[j] = before;
        }
        if (m_observer) {
            m_observer->ReportProgress(a_pass / 3.0 * static_cast<double>(j) /
                                       static_cast<double>(n));
        }
    }
}

} // namespace

std::shared_ptr<MeRelaxer> MeRelaxer::New() { return std::make_shared<MeRelaxerImpl>(); }

} // namespace zyl
