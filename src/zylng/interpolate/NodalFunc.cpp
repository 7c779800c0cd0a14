#include "zylng/interpolate/NodalFunc.h"

#include "zylng/interpolate/IdwWeights.h"
#include "zylng/interpolate/InterpNatNeigh.h"
#include "zylng/interpolate/PtSearch.h"
#include "zylng/matrices/matrices.h"
#include "zylng/misc/ThreadMgr.h"
#include "zylng/misc/ZyLog.h"

#include <array>
#include <atomic>
#include <mutex>

namespace zyl {

// Weighted normal equations of the 2-D quadratic in the offsets
// (dx, dy, dx², dx·dy, dy²), upper triangle rows from the diagonal on.
void QuadraticNormalEquations2d(const Pt3d &a_pt, double a_s0,
                                const std::vector<InterpPtInfo> &a_records, double a_m[5][5],
                                double a_r[5]) {
    for (const InterpPtInfo &rec : a_records) {
        const double dx = rec.m_loc.x - a_pt.x, dy = rec.m_loc.y - a_pt.y;
        const double phi[5] = {dx, dy, dx * dx, dx * dy, dy * dy};
        for (int a = 0; a < 5; ++a) {
            for (int b = a; b < 5; ++b)
                a_m[a][b - a] += rec.m_weight * phi[a] * phi[b];
            a_r[a] += rec.m_weight * phi[a] * (rec.m_scalar - a_s0);
        }
    }
}

void QuadraticNormalEquations3d(const Pt3d &a_pt, double a_s0,
                                const std::vector<InterpPtInfo> &a_records, double a_m[9][9],
                                double a_r[9]) {
    for (const InterpPtInfo &rec : a_records) {
        const double dx = rec.m_loc.x - a_pt.x, dy = rec.m_loc.y - a_pt.y,
                     dz = rec.m_loc.z - a_pt.z;
        const double phi[9] = {dx, dy, dz, dx * dy, dx * dz, dy * dz, dx * dx, dy * dy, dz * dz};
        for (int a = 0; a < 9; ++a) {
            for (int b = a; b < 9; ++b)
                a_m[a][b - a] += rec.m_weight * phi[a] * phi[b];
            a_r[a] += rec.m_weight * phi[a] * (rec.m_scalar - a_s0);
        }
    }
}

namespace {

const char *const kFitFailed = "Error computing nodal functions. Increase the number of points "
                               "used for nodal function calculation.";

// Per-thread lists reused from point to point.
struct Scratch {
    std::vector<int> idxs;
    std::vector<InterpPtInfo> records;
    std::vector<double> d2;
    std::vector<double> weights;
};

} // namespace

class NodalFuncImpl : public NodalFunc {
  public:
    NodalFuncImpl(NodalFuncType a_type, bool a_2d, std::shared_ptr<PtSearch> a_search,
                  const std::vector<Pt3d> *a_pts, const std::vector<float> *a_scalars,
                  int a_nNearest, bool a_quadOct, double a_power, bool a_modified,
                  std::shared_ptr<Observer> a_observer, InterpNatNeigh *a_natNeigh)
        : m_2d(a_2d), m_type(a_type), m_nNearest(a_nNearest), m_quadOct(a_quadOct), m_pts(a_pts),
          m_scalars(a_scalars), m_search(a_search), m_power(a_power), m_modified(a_modified),
          m_observer(std::move(a_observer)), m_natNeigh(a_natNeigh) {
        const size_t n = m_pts ? m_pts->size() : 0;
        if (m_type == GradientPlane)
            m_gradients.assign(n, Pt3d());
        else if (m_type == Quadratic)
            m_coefs.assign(m_scalars ? m_scalars->size() : 0, std::vector<double>(9, 0.0));
        if (m_nNearest < 1)
            for (size_t i = 0; i < n; ++i)
                m_allPts.push_back(static_cast<int>(i));
    }

    double NodalValueAt(int a_idx, const Pt3d &a_loc) const override {
        const Pt3d &p = (*m_pts)[a_idx];
        const double s = (*m_scalars)[a_idx];
        const double dx = a_loc.x - p.x, dy = a_loc.y - p.y, dz = a_loc.z - p.z;
        if (m_type == GradientPlane) {
            const Pt3d &g = m_gradients[a_idx];
            if (m_2d)
                return (g.x * a_loc.x + g.y * a_loc.y) - (g.x * p.x + g.y * p.y - s);
            return s + g.x * dx + g.y * dy + g.z * dz;
        }
        if (m_type == Quadratic) {
            const std::vector<double> &c = m_coefs[a_idx];
            if (m_2d)
                return s + c[0] * dx + c[1] * dy + c[2] * dx * dx + c[3] * dx * dy + c[4] * dy * dy;
            return s + c[0] * dx + c[1] * dy + c[2] * dz + c[3] * dx * dy + c[4] * dx * dz +
                   c[5] * dy * dz + c[6] * dx * dx + c[7] * dy * dy + c[8] * dz * dz;
        }
        return s;
    }

    void GetPtGradient(int a_idx, Pt3d &a_gradient) const override {
        if (a_idx >= 0 && static_cast<size_t>(a_idx) < m_gradients.size())
            a_gradient = m_gradients[a_idx];
    }

    void ComputeNodalFuncs() {
        const size_t n = m_pts ? m_pts->size() : 0;
        // Fits read one scalar per point.
        if (n == 0 || m_type == Constant || !m_scalars || m_scalars->size() != n)
            return;
        const std::shared_ptr<PtSearch> search = m_search.lock();
        if (n <= 500) {
            Scratch scratch;
            for (size_t i = 0; i < n; ++i)
                ComputeNodalFuncForPt(static_cast<int>(i), search.get(), scratch);
            return;
        }
        const std::shared_ptr<ThreadMgr> manager = ThreadMgr::New();
        manager->SetLoopPrototype(std::make_shared<NfThread>(this, search));
        manager->SetThreadCount(n < 10000 ? 2 : 0);
        manager->SetProgressObserver(m_observer);
        manager->Run(static_cast<int32_t>(n));
    }

    // Fits point a_idx; a failed fit leaves its function constant.
    void ComputeNodalFuncForPt(int a_idx, const PtSearch *a_search, Scratch &a_scratch) {
        const Pt3d &pt = (*m_pts)[a_idx];
        FindNeighbors(a_idx, pt, a_search, a_scratch.idxs);
        DistanceSquared(pt, a_scratch.idxs, *m_pts, m_2d, a_scratch.d2);
        IdwWeights(a_scratch.d2, m_power, m_modified, a_scratch.weights);
        a_scratch.records.clear();
        for (size_t j = 0; j < a_scratch.idxs.size(); ++j) {
            const int k = a_scratch.idxs[j];
            a_scratch.records.push_back({(*m_pts)[k], (*m_scalars)[k], a_scratch.weights[j]});
        }
        if (m_type == GradientPlane) {
            m_gradients[a_idx] = ComputeGradientForPoint(a_idx, a_scratch.records);
        } else {
            std::array<double, 9> coefs{};
            const bool ok = m_2d ? NodalFunc2d(a_idx, a_scratch.records, coefs.data())
                                 : NodalFunc3d(a_idx, a_scratch.records, coefs.data());
            if (ok)
                m_coefs[a_idx].assign(coefs.begin(), coefs.end());
        }
    }

  private:
    class NfThread : public ThreadLoop {
      public:
        NfThread(NodalFuncImpl *a_owner, std::shared_ptr<PtSearch> a_search)
            : m_owner(a_owner), m_search(std::move(a_search)) {}
        std::shared_ptr<ThreadLoop> Clone() const override {
            return std::make_shared<NfThread>(m_owner, m_search);
        }
        void ProcessItem() override {
            m_owner->ComputeNodalFuncForPt(CurrentIndex(), m_search.get(), m_scratch);
        }

      private:
        NodalFuncImpl *m_owner;
        std::shared_ptr<PtSearch> m_search;
        Scratch m_scratch;
    };

    void FindNeighbors(int a_idx, const Pt3d &a_pt, const PtSearch *a_search,
                       std::vector<int> &a_idxs) {
        if (m_nNearest < 1) {
            a_idxs.clear();
            for (int k : m_allPts)
                if (k != a_idx)
                    a_idxs.push_back(k);
        } else if (m_natNeigh) {
            // The triangle search behind it answers one query at a time.
            static std::mutex natNeighMutex;
            const std::lock_guard<std::mutex> lock(natNeighMutex);
            m_natNeigh->GetNeighbors(a_idx, a_idxs);
        } else if (a_search) {
            a_search->NearestPtsExcludingPt(a_idx, a_pt, m_nNearest, m_quadOct, a_idxs);
        } else {
            a_idxs.clear();
        }
    }

    bool NodalFunc2d(int a_idx, const std::vector<InterpPtInfo> &a_records, double *a_coefs) {
        double m[5][5] = {};
        double r[5] = {};
        QuadraticNormalEquations2d((*m_pts)[a_idx], (*m_scalars)[a_idx], a_records, m, r);
        double *rows[5] = {m[0], m[1], m[2], m[3], m[4]};
        if (mxSolveSymBand(rows, a_coefs, r, 5, 5))
            return true;
        ReportFailure();
        return false;
    }

    bool NodalFunc3d(int a_idx, const std::vector<InterpPtInfo> &a_records, double *a_coefs) {
        double m[9][9] = {};
        double r[9] = {};
        QuadraticNormalEquations3d((*m_pts)[a_idx], (*m_scalars)[a_idx], a_records, m, r);
        double *rows[9] = {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]};
        if (mxSolveSymBand(rows, a_coefs, r, 9, 9))
            return true;
        ReportFailure();
        return false;
    }

    Pt3d ComputeGradientForPoint(int a_idx, const std::vector<InterpPtInfo> &a_records) {
        if (m_2d) {
            double c[5] = {};
            if (!NodalFunc2d(a_idx, a_records, c))
                return Pt3d();
            return Pt3d(c[0], c[1], 0.0);
        }
        const Pt3d &pt = (*m_pts)[a_idx];
        const double s0 = (*m_scalars)[a_idx];
        double m[3][3] = {};
        double r[3] = {};
        for (const InterpPtInfo &rec : a_records) {
            const double d[3] = {rec.m_loc.x - pt.x, rec.m_loc.y - pt.y, rec.m_loc.z - pt.z};
            for (int a = 0; a < 3; ++a) {
                for (int b = 0; b < 3; ++b)
                    m[a][b] += rec.m_weight * d[a] * d[b];
                r[a] += rec.m_weight * (rec.m_scalar - s0) * d[a];
            }
        }
        int perm[3];
        double sign;
        if (!mxLuDecomp3(m, perm, &sign)) {
            if (r[0] != 0.0 || r[1] != 0.0 || r[2] != 0.0)
                ReportFailure();
            return Pt3d();
        }
        mxLuBackSub3(m, perm, r);
        return Pt3d(r[0], r[1], r[2]);
    }

    // One message per object, whichever thread fails first.
    void ReportFailure() {
        if (m_error.exchange(true))
            return;
        static std::mutex logMutex;
        const std::lock_guard<std::mutex> lock(logMutex);
        ZY_LOG(ZY_SEVERITY::stackable, kFitFailed);
    }

    bool m_2d;
    NodalFuncType m_type;
    int m_nNearest;
    bool m_quadOct;
    const std::vector<Pt3d> *m_pts;
    const std::vector<float> *m_scalars;
    std::weak_ptr<PtSearch> m_search;
    std::vector<Pt3d> m_gradients;
    std::vector<std::vector<double>> m_coefs;
    double m_power;
    bool m_modified;
    std::vector<int> m_allPts;
    std::shared_ptr<Observer> m_observer;
    std::atomic<bool> m_error{false};
    InterpNatNeigh *m_natNeigh;
};

std::shared_ptr<NodalFunc>
NodalFunc::New(NodalFuncType a_type, bool a_2d, std::shared_ptr<PtSearch> a_search,
               const std::vector<Pt3d> *a_pts, const std::vector<float> *a_scalars, int a_nNearest,
               bool a_quadOct, double a_power, bool a_modified,
               std::shared_ptr<Observer> a_observer, InterpNatNeigh *a_natNeigh) {
    auto result = std::make_shared<NodalFuncImpl>(a_type, a_2d, std::move(a_search), a_pts,
                                                  a_scalars, a_nNearest, a_quadOct, a_power,
                                                  a_modified, std::move(a_observer), a_natNeigh);
    result->ComputeNodalFuncs();
    return result;
}

} // namespace zyl
