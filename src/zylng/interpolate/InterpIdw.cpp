#include "zylng/interpolate/InterpIdw.h"

#include "zylng/geometry/geoms.h"
#include "zylng/interpolate/IdwWeights.h"
#include "zylng/interpolate/PtSearch.h"
#include "zylng/misc/ThreadMgr.h"
#include "zylng/misc/ZyEnsure.h"

#include <cmath>
#include <mutex>
#include <numeric>
#include <optional>

namespace zyl {
namespace {

// The sources and weights of one InterpToPts with saved weights, by
// location index. Each call has its own, and each location is filled by the
// one worker that interpolates it, so calls on several threads share
// nothing.
class SavedIdwWeights {
  public:
    explicit SavedIdwWeights(size_t a_locations) : m_idxs(a_locations), m_weights(a_locations) {}

    void Save(int a_ptIdx, int a_srcIdx, double a_weight) {
        ZY_ENSURE_TRUE_VOID(a_ptIdx > -1 && static_cast<size_t>(a_ptIdx) < m_idxs.size());
        m_idxs[a_ptIdx].push_back(a_srcIdx);
        m_weights[a_ptIdx].push_back(a_weight);
    }

    // The announcements of two calls that end together do not interleave.
    void Announce() const {
        static std::mutex announcing;
        std::lock_guard lock(announcing);
        for (size_t k = 0; k < m_idxs.size(); ++k) {
            InterpIdwLocationSignal()(static_cast<int>(k));
            for (size_t j = 0; j < m_idxs[k].size(); ++j)
                InterpIdwWeightSignal()(m_idxs[k][j] + 1, m_weights[k][j]);
        }
    }

  private:
    std::vector<std::vector<int>> m_idxs;
    std::vector<std::vector<double>> m_weights;
};

} // namespace

boost::signals2::signal<void(int)> &InterpIdwLocationSignal() {
    static boost::signals2::signal<void(int)> signal;
    return signal;
}

boost::signals2::signal<void(int, double)> &InterpIdwWeightSignal() {
    static boost::signals2::signal<void(int, double)> signal;
    return signal;
}

class InterpIdwImpl : public InterpIdw {
  public:
    // New points or scalars discard the nodal functions fitted to the old.
    void SetPts(std::shared_ptr<std::vector<Pt3d>> a_pts, bool a_2d) override {
        m_2d = a_2d;
        m_pts = a_pts ? std::move(a_pts) : std::make_shared<std::vector<Pt3d>>();
        BuildSearch();
        m_nodalFunc.reset();
    }
    void SetPts(const Pt3d *a_pts, uint64_t a_count, bool a_2d) override {
        m_2d = a_2d;
        m_pts = std::make_shared<std::vector<Pt3d>>(a_pts, a_pts + a_count);
        BuildSearch();
        m_nodalFunc.reset();
    }
    void SetScalars(std::shared_ptr<std::vector<float>> a_scalars) override {
        ZY_ENSURE_TRUE_VOID(a_scalars && a_scalars->size() == m_pts->size());
        m_scalars = std::move(a_scalars);
        m_nodalFunc.reset();
    }
    void SetScalars(const float *a_scalars, uint64_t a_count) override {
        ZY_ENSURE_TRUE_VOID(a_count == m_pts->size());
        m_scalars = std::make_shared<std::vector<float>>(a_scalars, a_scalars + a_count);
        m_nodalFunc.reset();
    }
    void SetObserver(std::shared_ptr<Observer> a_observer) override {
        m_observer = std::move(a_observer);
    }
    void SetPower(double a_power) override { m_power = a_power; }
    void SetSearchOpts(int a_nNearest, bool a_quadOct) override {
        ZY_ENSURE_TRUE_VOID(a_nNearest != 0);
        m_nNearest = a_nNearest;
        m_quadOct = a_quadOct;
    }
    void SetModifiedShepardWeights(bool a_modified) override { m_modified = a_modified; }
    void SetNearestHitDistSquared(double a_dist2) override {
        m_hitTol2Setting = a_dist2;
        m_hitTol2 = a_dist2;
    }
    void SetNodalFunction(NodalFuncType a_type, int a_nNearest, bool a_quadOct,
                          std::shared_ptr<Observer> a_observer) override {
        if (a_type == Constant || !m_search ||
            AllActiveScalarsEqual(*m_scalars, m_search->GetPtActivity()))
            return;
        m_nodalFunc =
            NodalFunc::New(a_type, m_2d, m_search, m_pts.get(), m_scalars.get(), a_nNearest,
                           a_quadOct, m_power, m_modified, std::move(a_observer), nullptr);
    }
    void SetSaveWeights(bool a_save) override { m_saveWeights = a_save; }

    void InterpWeights(const Pt3d &a_pt, std::vector<int> &a_idxs,
                       std::vector<double> &a_weights) override {
        a_weights.clear();
        a_idxs.clear();
        if (!m_search || !Ready())
            return;
        m_search->NearestPts(a_pt, 1, false, a_idxs);
        if (a_idxs.empty())
            return;
        std::vector<double> d2;
        DistanceSquared(a_pt, a_idxs, *m_pts, m_2d, d2);
        if (m_nNearest == 1 || d2[0] <= m_hitTol2) {
            a_weights.assign(1, 1.0);
            return;
        }
        if (m_nNearest < 0) {
            a_idxs.resize(m_pts->size());
            std::iota(a_idxs.begin(), a_idxs.end(), 0);
        } else {
            m_search->NearestPts(a_pt, m_nNearest, m_quadOct, a_idxs);
        }
        DistanceSquared(a_pt, a_idxs, *m_pts, m_2d, d2);
        IdwWeights(d2, m_power, m_modified, a_weights);
    }

    float InterpToPt(const Pt3d &a_pt) override { return InterpToPtIdx(a_pt, -1, nullptr); }

    void InterpToPts(const std::vector<Pt3d> &a_pts, std::vector<float> &a_result) override {
        a_result.assign(a_pts.size(), 0.0f);
        if (a_pts.empty())
            return;
        std::optional<SavedIdwWeights> saved;
        if (m_saveWeights)
            saved.emplace(a_pts.size());
        const std::shared_ptr<ThreadMgr> manager = ThreadMgr::New();
        manager->SetLoopPrototype(
            std::make_shared<InterpThread>(this, &a_result, &a_pts, saved ? &*saved : nullptr));
        manager->SetProgressObserver(m_observer);
        manager->SetThreadCount(a_pts.size() < 10000 ? 2 : 0);
        manager->Run(static_cast<int32_t>(a_pts.size()));
        if (saved)
            saved->Announce();
    }

    // Saves the weights into a_saved when given.
    float InterpToPtIdx(const Pt3d &a_pt, int a_ptIdx, SavedIdwWeights *a_saved) {
        thread_local std::vector<int> idxs;
        thread_local std::vector<double> weights;
        InterpWeights(a_pt, idxs, weights);
        if (idxs.empty())
            return kInterpNoData;
        if (idxs.size() == 1)
            return (*m_scalars)[idxs[0]];
        double sum = 0.0;
        for (size_t i = 0; i < weights.size(); ++i) {
            const double value =
                m_nodalFunc ? m_nodalFunc->NodalValueAt(idxs[i], a_pt) : (*m_scalars)[idxs[i]];
            sum += value * weights[i];
            if (a_saved)
                a_saved->Save(a_ptIdx, idxs[i], weights[i]);
        }
        return static_cast<float>(sum);
    }

  private:
    class InterpThread : public ThreadLoop {
      public:
        InterpThread(InterpIdwImpl *a_interp, std::vector<float> *a_result,
                     const std::vector<Pt3d> *a_pts, SavedIdwWeights *a_saved)
            : m_interp(a_interp), m_result(a_result), m_pts(a_pts), m_saved(a_saved) {}
        std::shared_ptr<ThreadLoop> Clone() const override {
            return std::make_shared<InterpThread>(*this);
        }
        void ProcessItem() override {
            const int i = CurrentIndex();
            (*m_result)[i] = m_interp->InterpToPtIdx((*m_pts)[i], i, m_saved);
        }

      private:
        InterpIdwImpl *m_interp;
        std::vector<float> *m_result;
        const std::vector<Pt3d> *m_pts;
        SavedIdwWeights *m_saved;
    };

    // Points and scalars agree, so every index found has a scalar.
    bool Ready() const { return !m_pts->empty() && m_scalars->size() == m_pts->size(); }

    void BuildSearch() {
        m_search = PtSearch::New(m_2d);
        m_search->SetPts(m_pts->data(), m_pts->size());
        // A location counts as a source point within the extent's diagonal / 1e9.
        const double tol = gmDataXyTol(*m_pts);
        m_hitTol2 = m_hitTol2Setting.value_or(tol * tol);
    }

    bool m_2d = true;
    bool m_quadOct = false;
    bool m_modified = true;
    int m_nNearest = 16;
    double m_power = 2.0;
    std::shared_ptr<PtSearch> m_search;
    std::shared_ptr<std::vector<Pt3d>> m_pts = std::make_shared<std::vector<Pt3d>>();
    std::shared_ptr<std::vector<float>> m_scalars = std::make_shared<std::vector<float>>();
    std::shared_ptr<NodalFunc> m_nodalFunc;
    std::shared_ptr<Observer> m_observer;
    bool m_saveWeights = false;
    double m_hitTol2 = 0.0;
    std::optional<double> m_hitTol2Setting;
};

std::shared_ptr<InterpIdw> InterpIdw::New() { return std::make_shared<InterpIdwImpl>(); }

} // namespace zyl
