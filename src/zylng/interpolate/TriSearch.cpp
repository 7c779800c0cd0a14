#include "zylng/interpolate/TriSearch.h"

#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmTriangle.h"
#include "zylng/interpolate/IdwWeights.h"
#include "zylng/interpolate/InterpCt.h"
#include "zylng/interpolate/InterpNatNeigh.h"
#include "zylng/interpolate/NodalFunc.h"
#include "zylng/interpolate/PtSearch.h"
#include "zylng/misc/ZyEnsure.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/range/counting_range.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_map>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace zyl {
namespace {

using TriPt = bg::model::point<double, 2, bg::cs::cartesian>;
using TriBBox = bg::model::box<TriPt>;
using TriRing = bg::model::ring<TriPt, true, true>;

// Each triangle's box, widened by the tolerance on every side.
struct TriBox {
    using result_type = TriBBox;
    const Pt3d *pts = nullptr;
    const int *tris = nullptr;
    double tol = 0.0;

    TriBBox operator()(size_t a_tri) const {
        const Pt3d &a = pts[tris[3 * a_tri]], &b = pts[tris[3 * a_tri + 1]],
                   &c = pts[tris[3 * a_tri + 2]];
        return TriBBox(TriPt(std::min({a.x, b.x, c.x}) - tol, std::min({a.y, b.y, c.y}) - tol),
                       TriPt(std::max({a.x, b.x, c.x}) + tol, std::max({a.y, b.y, c.y}) + tol));
    }
};

using TriTree = bgi::rtree<size_t, bgi::quadratic<16, 4>, TriBox>;

struct TriBaryCoeffs {
    Pt3d origin;
    double coef[6];
    int axis;
};

constexpr float kSingleEpsilon = 1.1920928955078125e-7f;

enum class ActivitySource { None, Points, Triangles };

} // namespace

class TriSearchImpl : public TriSearch {
  public:
    void SetScalars(std::shared_ptr<std::vector<float>> a_scalar) override {
        ZY_ENSURE_TRUE_VOID(a_scalar && a_scalar->size() == m_pts->size());
        m_scalars = std::move(a_scalar);
        DropModeObjects();
    }
    void SetScalars(const float *a_scalar, uint64_t a_n) override {
        ZY_ENSURE_TRUE_VOID(a_n == m_pts->size());
        m_scalars = std::make_shared<std::vector<float>>(a_scalar, a_scalar + a_n);
        DropModeObjects();
    }

    void SetPtsAndTris(std::shared_ptr<std::vector<Pt3d>> a_pts,
                       std::shared_ptr<std::vector<int>> a_tris) override {
        m_pts = a_pts ? std::move(a_pts) : std::make_shared<std::vector<Pt3d>>();
        m_tris = a_tris ? std::move(a_tris) : std::make_shared<std::vector<int>>();
        Rebuild();
    }
    void SetPtsAndTris(const Pt3d *a_pts, uint64_t a_nPts, const int *a_tris,
                       uint64_t a_nIdxs) override {
        // Copies of our own: vectors adopted earlier stay the caller's.
        m_pts = std::make_shared<std::vector<Pt3d>>(a_pts, a_pts + a_nPts);
        m_tris = std::make_shared<std::vector<int>>(a_tris, a_tris + a_nIdxs);
        Rebuild();
    }

    void SetPtActivity(const boost::dynamic_bitset<uint64_t> &a_activity) override {
        ZY_ENSURE_TRUE_VOID(a_activity.size() == m_pts->size());
        m_activitySource = ActivitySource::Points;
        m_givenActivity = a_activity;
        DeriveTriActivity();
        DropModeObjects();
    }
    void SetTriActivity(const boost::dynamic_bitset<uint64_t> &a_activity) override {
        ZY_ENSURE_TRUE_VOID(a_activity.size() == m_tris->size() / 3);
        m_activitySource = ActivitySource::Triangles;
        m_givenActivity = a_activity;
        DeriveTriActivity();
        DropModeObjects();
    }

    int TriContainingPt(const Pt3d &a_pt) override {
        double weights[3];
        return Locate(a_pt, weights);
    }

    void TriBoxesContainingPt(const Pt3d &a_pt, std::vector<int> &a_tris) override {
        a_tris.clear();
        if (!m_tree)
            return;
        for (auto it = m_tree->qbegin(bgi::intersects(TriPt(a_pt.x, a_pt.y))); it != m_tree->qend();
             ++it)
            a_tris.push_back(static_cast<int>(3 * *it));
    }

    bool InterpWeights(const Pt3d &a_pt, std::vector<int> &a_idxs,
                       std::vector<double> &a_weights) override {
        double weights[3];
        const int tri = Locate(a_pt, weights);
        if (tri < 0)
            return false;
        a_idxs.assign(m_tris->begin() + tri, m_tris->begin() + tri + 3);
        a_weights.assign(weights, weights + 3);
        return true;
    }

    float InterpToPt(const Pt3d &a_pt) override {
        double w[3];
        const int tri = Locate(a_pt, w);
        double value = m_extrap;
        if (tri >= 0) {
            const int *c = m_tris->data() + tri;
            value = w[0] * Value(c[0]) + w[1] * Value(c[1]) + w[2] * Value(c[2]);
            const bool atCorner = std::fabs(w[0] - 1.0) <= kSingleEpsilon ||
                                  std::fabs(w[1] - 1.0) <= kSingleEpsilon ||
                                  std::fabs(w[2] - 1.0) <= kSingleEpsilon;
            // A mode whose object a later change discarded stays linear.
            if (!atCorner && m_useClough && m_clough) {
                m_clough->SetTriangle(c[0], c[1], c[2]);
                value = m_clough->ValueAtPt(a_pt);
            } else if (!atCorner && m_useNatNeigh && m_natNeigh) {
                value = m_natNeigh->InterpToPt(a_pt);
            }
        }
        if (m_trunc) {
            value = std::max(value, m_truncMin);
            value = std::min(value, m_truncMax);
        }
        return static_cast<float>(value);
    }

    void InterpToPts(const std::vector<Pt3d> &a_pts, std::vector<float> &a_result) override {
        a_result.resize(a_pts.size());
        for (size_t i = 0; i < a_pts.size(); ++i)
            a_result[i] = InterpToPt(a_pts[i]);
    }

    void SetExtrapValue(double a_value) override { m_extrap = a_value; }
    void SetTruncation(double a_max, double a_min) override {
        m_truncMax = a_max;
        m_truncMin = a_min;
        m_trunc = true;
    }

    void SetCloughTocher(bool a_on, std::shared_ptr<Observer> a_observer) override {
        m_useClough = a_on;
        // Without a valid network there is nothing to patch.
        if (!a_on || !m_tree)
            return;
        FillScalarsFromZ();
        const boost::dynamic_bitset<uint64_t> ptActivity = DerivedPtActivity();
        m_nodalFunc.reset();
        if (!AllActiveScalarsEqual(*m_scalars, ptActivity) && m_pts->size() > 6) {
            const std::shared_ptr<PtSearch> search = MakePtSearch(ptActivity);
            m_nodalFunc = NodalFunc::New(GradientPlane, true, search, m_pts.get(), m_scalars.get(),
                                         16, false, 2.0, true, std::move(a_observer), nullptr);
        }
        // The patch reads its values from z: a copy of the points carries them.
        m_ctPts = std::make_shared<std::vector<Pt3d>>(*m_pts);
        for (size_t i = 0; i < m_ctPts->size(); ++i)
            (*m_ctPts)[i].z = (*m_scalars)[i];
        m_clough = std::make_shared<InterpCt>(m_ctPts.get(), m_nodalFunc);
    }

    void SetNatNeigh(bool a_on, int a_nodalType, bool a_nearestPts, int a_nNearest,
                     bool a_blendWeights, std::shared_ptr<Observer> a_observer) override {
        m_useNatNeigh = a_on;
        if (!a_on || !m_tree)
            return;
        FillScalarsFromZ();
        m_natNeigh = InterpNatNeigh::New(m_pts.get(), m_tris.get(), m_scalars.get(), this);
        m_natNeigh->SetBlendWeights(a_blendWeights);
        const boost::dynamic_bitset<uint64_t> ptActivity = DerivedPtActivity();
        if (a_nodalType != Constant && !AllActiveScalarsEqual(*m_scalars, ptActivity)) {
            std::shared_ptr<PtSearch> search;
            InterpNatNeigh *source = nullptr;
            if (a_nearestPts)
                search = MakePtSearch(ptActivity);
            else
                source = m_natNeigh.get();
            m_nodalFunc = NodalFunc::New(static_cast<NodalFuncType>(a_nodalType), true, search,
                                         m_pts.get(), m_scalars.get(), a_nNearest, false, 2.0, true,
                                         std::move(a_observer), source);
            m_natNeigh->SetNodalFunc(m_nodalFunc);
        }
    }

    void PointIdxesFromTriIdx(int a_triIdx, int a_idxs[3]) const override {
        a_idxs[0] = a_idxs[1] = a_idxs[2] = -1;
        if (a_triIdx >= 0 && static_cast<size_t>(a_triIdx) + 2 < m_tris->size()) {
            for (int k = 0; k < 3; ++k)
                a_idxs[k] = (*m_tris)[a_triIdx + k];
            return;
        }
        std::string message("Index out of range. File: " __FILE__ ", Line:");
        message += std::to_string(__LINE__);
        ZY_LOG(ZY_SEVERITY::debug, message);
    }

  private:
    // The value of a point: its scalar, or its z while there are no scalars.
    double Value(int a_idx) const {
        return m_scalars->size() == m_pts->size() ? (*m_scalars)[a_idx] : (*m_pts)[a_idx].z;
    }

    void FillScalarsFromZ() {
        if (m_scalars->size() == m_pts->size() && !m_pts->empty())
            return;
        m_scalars = std::make_shared<std::vector<float>>();
        for (const Pt3d &p : *m_pts)
            m_scalars->push_back(static_cast<float>(p.z));
    }

    void DropModeObjects() {
        m_natNeigh.reset();
        m_clough.reset();
        m_ctPts.reset();
    }

    void Rebuild() {
        DropModeObjects();
        // It refers to the old lists.
        m_nodalFunc.reset();
        m_tree.reset();
        m_baryCache.clear();
        // An activity given for the old geometry is applied to the new where
        // it still fits; otherwise everything is active.
        DeriveTriActivity();
        // Every index must name a point.
        const bool indexable = std::all_of(m_tris->begin(), m_tris->end(), [&](int a_idx) {
            return a_idx >= 0 && static_cast<size_t>(a_idx) < m_pts->size();
        });
        if (m_pts->empty() || m_tris->size() < 3 || !indexable) {
            ZY_ENSURE_TRUE_VOID(indexable);
            return;
        }
        TriBox boxes;
        boxes.pts = m_pts->data();
        boxes.tris = m_tris->data();
        boxes.tol = gmDataXyTol(*m_pts);
        m_tree = std::make_unique<TriTree>(boost::counting_range<size_t>(0, m_tris->size() / 3),
                                           bgi::quadratic<16, 4>(), boxes);
    }

    void DeriveTriActivity() {
        m_triActivity.clear();
        const size_t nTris = m_tris->size() / 3;
        if (m_activitySource == ActivitySource::Points && m_givenActivity.size() == m_pts->size()) {
            m_triActivity.resize(m_tris->size(), true);
            for (size_t t = 0; t < nTris; ++t) {
                const int *c = m_tris->data() + 3 * t;
                if (!m_givenActivity[c[0]] || !m_givenActivity[c[1]] || !m_givenActivity[c[2]])
                    for (int k = 0; k < 3; ++k)
                        m_triActivity.reset(3 * t + k);
            }
        } else if (m_activitySource == ActivitySource::Triangles &&
                   m_givenActivity.size() == nTris) {
            m_triActivity.resize(m_tris->size());
            for (size_t t = 0; t < nTris; ++t)
                if (m_givenActivity[t])
                    for (int k = 0; k < 3; ++k)
                        m_triActivity.set(3 * t + k);
        }
    }

    bool IsActive(size_t a_tri) const { return m_triActivity.empty() || m_triActivity[3 * a_tri]; }

    // Corners of every active triangle.
    boost::dynamic_bitset<uint64_t> DerivedPtActivity() const {
        boost::dynamic_bitset<uint64_t> active;
        if (m_triActivity.empty())
            return active;
        active.resize(m_pts->size());
        for (size_t t = 0; t < m_tris->size() / 3; ++t)
            if (IsActive(t))
                for (int k = 0; k < 3; ++k)
                    active.set((*m_tris)[3 * t + k]);
        return active;
    }

    std::shared_ptr<PtSearch> MakePtSearch(const boost::dynamic_bitset<uint64_t> &a_activity) {
        std::shared_ptr<PtSearch> search = PtSearch::New(true);
        search->SetPts(m_pts->data(), m_pts->size());
        search->SetPtActivity(a_activity);
        return search;
    }

    void Weights(int a_offset, const Pt3d &a_pt, double a_weights[3]) {
        auto found = m_baryCache.find(a_offset);
        if (found == m_baryCache.end()) {
            const int *c = m_tris->data() + a_offset;
            const Pt3d p0((*m_pts)[c[0]].x, (*m_pts)[c[0]].y, 0);
            const Pt3d p1((*m_pts)[c[1]].x, (*m_pts)[c[1]].y, 0);
            const Pt3d p2((*m_pts)[c[2]].x, (*m_pts)[c[2]].y, 0);
            TriBaryCoeffs coeffs;
            gmBaryPrepare(p0, p1, p2, Pt3d(0, 0, 1), coeffs.origin, coeffs.coef, coeffs.axis);
            found = m_baryCache.emplace(a_offset, coeffs).first;
        }
        Pt3d bary;
        gmBaryCoords(Pt3d(a_pt.x, a_pt.y, 0), found->second.origin, found->second.coef,
                     found->second.axis, bary);
        a_weights[0] = bary.x;
        a_weights[1] = bary.y;
        a_weights[2] = 1.0 - bary.x - bary.y;
    }

    // The offset of the active triangle holding the point, its weights in
    // a_weights; -1 when none does.
    int Locate(const Pt3d &a_pt, double a_weights[3]) {
        if (!m_tree)
            return -1;
        thread_local std::vector<size_t> candidates;
        candidates.clear();
        m_tree->query(bgi::intersects(TriPt(a_pt.x, a_pt.y)), std::back_inserter(candidates));
        const TriPt pt(a_pt.x, a_pt.y);
        for (size_t t : candidates) {
            if (!IsActive(t))
                continue;
            const int *c = m_tris->data() + 3 * t;
            TriRing ring;
            for (int k : {0, 1, 2, 0})
                ring.push_back(TriPt((*m_pts)[c[k]].x, (*m_pts)[c[k]].y));
            if (bg::covered_by(pt, ring)) {
                Weights(static_cast<int>(3 * t), a_pt, a_weights);
                return static_cast<int>(3 * t);
            }
        }
        // Points a rounding error outside every triangle.
        for (size_t t : candidates) {
            if (!IsActive(t))
                continue;
            Weights(static_cast<int>(3 * t), a_pt, a_weights);
            if (a_weights[0] >= -1e-13 && a_weights[1] >= -1e-13 && a_weights[2] >= -1e-13)
                return static_cast<int>(3 * t);
        }
        return -1;
    }

    bool m_useClough = false;
    bool m_useNatNeigh = false;
    bool m_trunc = false;
    double m_truncMax = 0.0;
    double m_truncMin = 0.0;
    double m_extrap = -9999999.0;
    std::shared_ptr<std::vector<Pt3d>> m_pts = std::make_shared<std::vector<Pt3d>>();
    std::shared_ptr<std::vector<int>> m_tris = std::make_shared<std::vector<int>>();
    boost::dynamic_bitset<uint64_t> m_triActivity;
    ActivitySource m_activitySource = ActivitySource::None;
    boost::dynamic_bitset<uint64_t> m_givenActivity;
    std::shared_ptr<std::vector<float>> m_scalars = std::make_shared<std::vector<float>>();
    std::unordered_map<int, TriBaryCoeffs> m_baryCache;
    std::shared_ptr<NodalFunc> m_nodalFunc;
    std::shared_ptr<std::vector<Pt3d>> m_ctPts;
    std::shared_ptr<InterpCt> m_clough;
    std::shared_ptr<InterpNatNeigh> m_natNeigh;
    std::unique_ptr<TriTree> m_tree;
};

std::shared_ptr<TriSearch> TriSearch::New() { return std::make_shared<TriSearchImpl>(); }

} // namespace zyl
