#include "zylng/interpolate/PtSearch.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/range/counting_range.hpp>

#include <algorithm>
#include <array>
#include <limits>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace zyl {
namespace {

// Where the indexed points live: the caller's array or the growing vector,
// whose data the search follows after each addition since only the search
// grows it while it is indexed.
struct PointSource {
    const Pt3d *array = nullptr;
    std::shared_ptr<std::vector<Pt3d>> vector;

    const Pt3d &At(size_t a_idx) const { return array[a_idx]; }
};

// 2-D searches index points in the plane: a z common to every point would
// only add the same amount to every distance.
template <int Dim> struct Geometry {
    using Point = bg::model::point<double, Dim, bg::cs::cartesian>;
    using Box = bg::model::box<Point>;

    static Point Make(const Pt3d &a_pt) {
        if constexpr (Dim == 2)
            return Point(a_pt.x, a_pt.y);
        else
            return Point(a_pt.x, a_pt.y, a_pt.z);
    }
    static Box Around(const Pt3d &a_min, const Pt3d &a_max) {
        return Box(Make(a_min), Make(a_max));
    }
};

template <int Dim> struct my_indexable {
    using result_type = typename Geometry<Dim>::Point;
    const PointSource *source = nullptr;
    result_type operator()(size_t a_idx) const { return Geometry<Dim>::Make(source->At(a_idx)); }
};

// Accepts the indices that are neither inactive, excluded, nor already taken
// by an earlier quadrant or octant. Refers to its sets instead of copying
// them, so a query costs nothing per indexed point.
struct fSatisfies {
    const boost::dynamic_bitset<uint64_t> *skip = nullptr;
    int exclude = -1;
    const std::vector<int> *taken = nullptr;

    bool operator()(size_t a_idx) const {
        if (skip && a_idx < skip->size() && (*skip)[a_idx])
            return false;
        if (static_cast<int64_t>(a_idx) == exclude)
            return false;
        return !taken ||
               std::find(taken->begin(), taken->end(), static_cast<int>(a_idx)) == taken->end();
    }
};

template <int Dim> class PtSearchImpl : public PtSearch {
    using G = Geometry<Dim>;
    using RTree = bgi::rtree<size_t, bgi::quadratic<8, 2>, my_indexable<Dim>>;

  public:
    void SetPts(const Pt3d *a_pts, uint64_t a_count) override {
        m_source = std::make_unique<PointSource>();
        m_source->array = a_pts;
        Rebuild(a_count);
    }
    void SetVectorThatGrows(std::shared_ptr<std::vector<Pt3d>> a_pts) override {
        m_source = std::make_unique<PointSource>();
        m_source->vector = std::move(a_pts);
        m_source->array = m_source->vector->data();
        Rebuild(m_source->vector->size());
    }
    bool AddPtToVectorIfUnique(const Pt3d &a_pt, double a_tol, int &a_idx) override {
        a_idx = -1;
        if (!m_source || !m_source->vector)
            return false;
        std::vector<int> found;
        PtsWithinDist(-1, a_pt, a_tol, found);
        if (!found.empty()) {
            a_idx = *std::min_element(found.begin(), found.end());
            return false;
        }
        a_idx = static_cast<int>(m_source->vector->size());
        m_source->vector->push_back(a_pt);
        m_source->array = m_source->vector->data();
        m_tree->insert(static_cast<size_t>(a_idx));
        UpdateExtents(a_pt);
        return true;
    }
    void NearestPts(const Pt3d &a_pt, int a_count, bool a_quadOct,
                    std::vector<int> &a_result) const override {
        NearestPtsSkipping(a_pt, a_count, a_quadOct, a_result, -1);
    }
    void NearestPtsExcludingPt(int a_exclude, const Pt3d &a_pt, int a_count, bool a_quadOct,
                               std::vector<int> &a_result) const override {
        NearestPtsSkipping(a_pt, a_count, a_quadOct, a_result, a_exclude);
    }
    void PtsWithinDist(int a_exclude, const Pt3d &a_pt, double a_dist,
                       std::vector<int> &a_result) const override {
        a_result.clear();
        if (!m_tree)
            return;
        const Pt3d d(a_dist, a_dist, a_dist);
        const fSatisfies accept{Skip(), a_exclude, nullptr};
        for (auto it = m_tree->qbegin(bgi::covered_by(G::Around(a_pt - d, a_pt + d)) &&
                                      bgi::satisfies(accept));
             it != m_tree->qend(); ++it)
            a_result.push_back(static_cast<int>(*it));
    }
    void SetPtActivity(const boost::dynamic_bitset<uint64_t> &a_activity) override {
        if (!m_tree || a_activity.size() != m_tree->size())
            return;
        m_skip = ~a_activity;
    }
    boost::dynamic_bitset<uint64_t> GetPtActivity() const override { return ~m_skip; }
    bool Is2D() const override { return Dim == 2; }

  private:
    const boost::dynamic_bitset<uint64_t> *Skip() const {
        return m_skip.empty() ? nullptr : &m_skip;
    }

    void Rebuild(size_t a_count) {
        m_tree.reset();
        my_indexable<Dim> indexable;
        indexable.source = m_source.get();
        m_tree = std::make_unique<RTree>(boost::counting_range<size_t>(0, a_count),
                                         bgi::quadratic<8, 2>(), indexable);
        for (size_t i = 0; i < a_count; ++i)
            UpdateExtents(m_source->At(i));
    }

    // The extents only bound the quadrant and octant boxes, so growing them
    // point by point gives the same boxes as a pass over all points.
    void UpdateExtents(const Pt3d &a_pt) {
        m_min.x = std::min(m_min.x, a_pt.x - 1.0);
        m_min.y = std::min(m_min.y, a_pt.y - 1.0);
        m_min.z = std::min(m_min.z, a_pt.z - 1.0);
        m_max.x = std::max(m_max.x, a_pt.x + 1.0);
        m_max.y = std::max(m_max.y, a_pt.y + 1.0);
        m_max.z = std::max(m_max.z, a_pt.z + 1.0);
    }

    void NearestPtsSkipping(const Pt3d &a_pt, int a_count, bool a_quadOct,
                            std::vector<int> &a_result, int a_exclude) const {
        a_result.clear();
        if (!m_tree || a_count < 1)
            return;
        const typename G::Point q = G::Make(a_pt);
        if (!a_quadOct) {
            a_result.reserve(a_count);
            const fSatisfies accept{Skip(), a_exclude, nullptr};
            if (accept.skip || a_exclude >= 0)
                Collect(bgi::satisfies(accept) && bgi::nearest(q, a_count), a_result);
            else
                Collect(bgi::nearest(q, a_count), a_result);
        } else {
            a_result.reserve(a_count * (Dim == 2 ? 4 : 8));
            const fSatisfies accept{Skip(), a_exclude, &a_result};
            for (const typename G::Box &box : SearchBoxes(a_pt))
                Collect(bgi::covered_by(box) && bgi::satisfies(accept) && bgi::nearest(q, a_count),
                        a_result);
        }
        std::sort(a_result.begin(), a_result.end());
    }

    // The whole query at once: faster than an incremental query iterator.
    template <typename Query> void Collect(const Query &a_query, std::vector<int> &a_result) const {
        thread_local std::vector<size_t> found;
        found.clear();
        m_tree->query(a_query, std::back_inserter(found));
        a_result.insert(a_result.end(), found.begin(), found.end());
    }

    // Quadrants (2-D) or octants (3-D) around the point, up to the extents.
    std::vector<typename G::Box> SearchBoxes(const Pt3d &a_pt) const {
        const std::array<std::pair<double, double>, 2> xs{{{m_min.x, a_pt.x}, {a_pt.x, m_max.x}}};
        const std::array<std::pair<double, double>, 2> ys{{{a_pt.y, m_max.y}, {m_min.y, a_pt.y}}};
        const std::array<std::pair<double, double>, 2> zs{{{a_pt.z, m_max.z}, {m_min.z, a_pt.z}}};
        std::vector<typename G::Box> boxes;
        for (int zi = 0; zi < (Dim == 2 ? 1 : 2); ++zi)
            for (const auto &y : ys)
                for (const auto &x : xs)
                    boxes.push_back(G::Around(Pt3d(x.first, y.first, zs[zi].first),
                                              Pt3d(x.second, y.second, zs[zi].second)));
        return boxes;
    }

    static constexpr double kEmpty = std::numeric_limits<float>::max();
    Pt3d m_min{kEmpty, kEmpty, kEmpty};
    Pt3d m_max{-kEmpty, -kEmpty, -kEmpty};
    boost::dynamic_bitset<uint64_t> m_skip;
    // Owned apart from the tree, whose translator points to it.
    std::unique_ptr<PointSource> m_source;
    std::unique_ptr<RTree> m_tree;
};

} // namespace

std::shared_ptr<PtSearch> PtSearch::New(bool a_2d) {
    if (a_2d)
        return std::make_shared<PtSearchImpl<2>>();
    return std::make_shared<PtSearchImpl<3>>();
}

} // namespace zyl
