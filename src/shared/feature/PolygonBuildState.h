#pragma once
// The working state of one polygon build, and the marks and arc helpers
// that the build and its loop walks share. Used by the polygon builder only.
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

namespace polygon_build {

// Arc marks of a build.
inline constexpr std::int32_t kUnvisited = 0x001;
inline constexpr std::int32_t kDead = 0x002;
inline constexpr std::int32_t kFirstArc = 0x004;
inline constexpr std::int32_t kReversed = 0x008;
inline constexpr std::int32_t kClosedTried = 0x010;
inline constexpr std::int32_t kClosedFromLast = 0x020;
inline constexpr std::int32_t kNotFirstFromStart = 0x040;
inline constexpr std::int32_t kCollected = 0x080;
inline constexpr std::int32_t kDissolveVisit = 0x100;

// Point marks of a build.
inline constexpr std::int32_t kNodeFromVertex = 0x1;
inline constexpr std::int32_t kNoArcAtStart = 0x2;

inline constexpr double kTwoPi = 6.283185307179586;

inline bool HasPolyOnBothSides(const farcrec *a_arc) {
    return a_arc->sides[0].fpoly && a_arc->sides[1].fpoly;
}

inline int PolySideCount(const farcrec *a_arc) {
    return (a_arc->sides[0].fpoly ? 1 : 0) + (a_arc->sides[1].fpoly ? 1 : 0);
}

inline fpolyrec *OnePoly(const farcrec *a_arc) {
    return a_arc->sides[0].fpoly ? a_arc->sides[0].fpoly : a_arc->sides[1].fpoly;
}

inline fpointrec *FarEnd(const farcrec *a_arc, const fpointrec *a_node) {
    return a_arc->node[0] == a_node ? a_arc->node[1] : a_arc->node[0];
}

inline const Pt3d &FirstVertexOr(const farcrec *a_arc, const fpointrec *a_fallback) {
    return a_arc->points ? a_arc->points->fpoint->location : a_fallback->location;
}

inline const Pt3d &LastVertexOr(const farcrec *a_arc, const fpointrec *a_fallback) {
    if (!a_arc->points)
        return a_fallback->location;
    const fpointptrrec *entry = a_arc->points;
    while (entry->next)
        entry = entry->next;
    return entry->fpoint->location;
}

// The arc's point next to the node it leaves when travelled forwards
// (reversed false) or backwards.
inline const Pt3d &PointAfterStart(const farcrec *a_arc, bool a_reversed) {
    return a_reversed ? LastVertexOr(a_arc, a_arc->node[0]) : FirstVertexOr(a_arc, a_arc->node[1]);
}

// The arc's point next to the node it reaches.
inline const Pt3d &PointBeforeEnd(const farcrec *a_arc, bool a_reversed) {
    return a_reversed ? FirstVertexOr(a_arc, a_arc->node[1]) : LastVertexOr(a_arc, a_arc->node[0]);
}

// The working state of one build: the arcs whose marks a walk changed (so
// that only they are reset before the next walk), the candidate start nodes
// ordered by x and then node-list position, and the polygons that hold
// holes.
class PolygonBuild {
  public:
    explicit PolygonBuild(zyl::coveragerec *a_coverage) : m_coverage(a_coverage) {}

    // Every arc's marks to exactly 1.
    void ResetAllMarks() {
        for (farcrec *arc = m_coverage->arclist.list; arc; arc = arc->next)
            arc->buildflags = kUnvisited;
        m_touched.clear();
    }

    // Before the arc is deleted.
    void ForgetArc(farcrec *a_arc) {
        m_touched.erase(std::remove(m_touched.begin(), m_touched.end(), a_arc), m_touched.end());
        m_changedArcs.erase(std::remove(m_changedArcs.begin(), m_changedArcs.end(), a_arc),
                            m_changedArcs.end());
    }

    // After an arc deletion, which may have removed polygons.
    void PolygonsChanged() { IndexHoleHolders(); }

    // An arc may be listed more than once; resetting it twice does no harm.
    void ResetTouchedMarks() {
        for (farcrec *arc : m_touched)
            arc->buildflags = kUnvisited;
        m_touched.clear();
    }

    void SetMarks(farcrec *a_arc, std::int32_t a_flags) {
        if (a_flags != kUnvisited)
            m_touched.push_back(a_arc);
        a_arc->buildflags = a_flags;
    }
    void AddMarks(farcrec *a_arc, std::int32_t a_bits) {
        SetMarks(a_arc, a_arc->buildflags | a_bits);
    }
    void ClearMarks(farcrec *a_arc, std::int32_t a_bits) {
        SetMarks(a_arc, a_arc->buildflags & ~a_bits);
    }

    // Orders the nodes for the start-node choice: by x, then list order.
    void IndexNodes() {
        m_nodes.clear();
        m_candidates[0] = Heap();
        m_candidates[1] = Heap();
        std::vector<fpointrec *> all;
        for (fpointrec *point = m_coverage->nodelist.list; point; point = point->next)
            all.push_back(point);
        m_nodes.reserve(all.size());
        m_byIndex = all;
        m_category.assign(all.size(), 0);
        for (size_t i = 0; i < all.size(); ++i)
            m_nodes.emplace(all[i], static_cast<int>(i));
        PruneDanglingArcs(all);
        for (fpointrec *point : all)
            Refresh(point);
        IndexHoleHolders();
    }

    // Marks the ends of the arc for a new look at the next choice.
    void NoteArcChanged(farcrec *a_arc) {
        m_changedArcs.push_back(a_arc);
        for (fpointrec *end : a_arc->node)
            if (end)
                m_changed.push_back(end);
    }
    void NoteNodeChanged(fpointrec *a_node) { m_changed.push_back(a_node); }

    // Deselects the arcs that now have a polygon on both sides: at the first
    // call every arc, later the arcs changed since.
    void DeselectFullyBordered() {
        std::vector<farcrec *> arcs;
        if (!m_deselectedOnce) {
            for (farcrec *arc = m_coverage->arclist.list; arc; arc = arc->next)
                arcs.push_back(arc);
            m_deselectedOnce = true;
        }
        arcs.insert(arcs.end(), m_changedArcs.begin(), m_changedArcs.end());
        m_changedArcs.clear();
        for (farcrec *arc : arcs)
            if (arc->selected && HasPolyOnBothSides(arc)) {
                Deselect(arc);
                for (fpointrec *end : arc->node)
                    if (end)
                        m_changed.push_back(end);
            }
    }

    // The next start node, or null; fresh tells which rule chose it.
    fpointrec *ChooseStartNode(bool &a_fresh) {
        std::vector<fpointrec *> changed;
        changed.swap(m_changed);
        PruneDanglingArcs(changed);
        // A node is often noted for several of its arcs.
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        for (fpointrec *point : changed)
            Refresh(point);
        if (fpointrec *continuing = FirstOf(kContinuing)) {
            a_fresh = false;
            return continuing;
        }
        fpointrec *fresh = FirstOf(kFresh);
        a_fresh = fresh != nullptr;
        return fresh;
    }

    zyl::coveragerec *Coverage() const { return m_coverage; }

    // The build deselects arcs as it goes (and no one else does meanwhile):
    // the share of the arcs selected at the start that are done.
    void Deselect(farcrec *a_arc) {
        if (a_arc->selected)
            ++m_deselected;
        a_arc->SetSelected(0);
    }
    double DoneFraction(int a_total) const {
        return a_total > 0 ? static_cast<double>(m_deselected) / a_total : 0.0;
    }

    // The polygons other than the given one that hold holes, in polygon-list
    // order.
    std::vector<fpolyrec *> HoleHolders(const fpolyrec *a_except) const {
        std::vector<fpolyrec *> holders;
        if (m_holdersById) {
            for (const auto &[id, poly] : m_holders)
                if (poly != a_except && poly->inner)
                    holders.push_back(poly);
            return holders;
        }
        for (fpolyrec *poly = m_coverage->polylist.list; poly; poly = poly->next)
            if (poly != a_except && poly->inner)
                holders.push_back(poly);
        return holders;
    }
    void NoteHoleHolder(fpolyrec *a_poly) {
        if (m_holdersById)
            m_holders.emplace(a_poly->id, a_poly);
    }

  private:
    using Key = std::pair<double, int>;
    using Heap = std::priority_queue<Key, std::vector<Key>, std::greater<Key>>;
    // Candidate categories of a node.
    static constexpr signed char kNone = 0, kContinuing = 1, kFresh = 2;

    // The candidate of the category with the smallest key. A node's entry
    // stays in its heap after the node left the category and is dropped when
    // it comes to the top.
    fpointrec *FirstOf(signed char a_category) {
        Heap &heap = m_candidates[a_category - 1];
        while (!heap.empty() && m_category[heap.top().second] != a_category)
            heap.pop();
        return heap.empty() ? nullptr : m_byIndex[heap.top().second];
    }

    // While the polygon list runs by ascending id (as it does unless a
    // reader linked it otherwise), new polygons keep it so and the id gives
    // the list order of the polygons that hold holes.
    void IndexHoleHolders() {
        m_holders.clear();
        m_holdersById = true;
        for (fpolyrec *poly = m_coverage->polylist.list; poly; poly = poly->next) {
            if (poly->next && poly->next->id <= poly->id)
                m_holdersById = false;
            if (poly->inner)
                m_holders.emplace(poly->id, poly);
        }
    }

    static int SelectedEntries(const fpointrec *a_node, farcrec **a_last) {
        int count = 0;
        for (const farcptrrec *e = a_node->node->arclist; e; e = e->next)
            if (e->farc->selected) {
                ++count;
                *a_last = e->farc;
            }
        return count;
    }

    // Deselects every arc that is the only selected arc at one of its nodes,
    // until none is left.
    void PruneDanglingArcs(std::vector<fpointrec *> &a_nodes) {
        std::vector<fpointrec *> work(a_nodes.begin(), a_nodes.end());
        while (!work.empty()) {
            fpointrec *point = work.back();
            work.pop_back();
            if (!point->node)
                continue;
            farcrec *only = nullptr;
            if (SelectedEntries(point, &only) != 1)
                continue;
            Deselect(only);
            for (fpointrec *end : only->node) {
                work.push_back(end);
                a_nodes.push_back(end);
            }
        }
    }

    static signed char Category(const fpointrec *a_point) {
        if (!a_point->node || !a_point->node->arclist || (a_point->flags & kNoArcAtStart))
            return kNone;
        bool anySelected = false, selectedWithPoly = false, bothSides = false;
        for (const farcptrrec *e = a_point->node->arclist; e; e = e->next) {
            const farcrec *arc = e->farc;
            const int sides = PolySideCount(arc);
            bothSides = bothSides || sides == 2;
            if (!arc->selected)
                continue;
            anySelected = true;
            if (sides == 1)
                return kContinuing;
            selectedWithPoly = selectedWithPoly || sides > 0;
        }
        return anySelected && !selectedWithPoly && !bothSides ? kFresh : kNone;
    }

    void Refresh(fpointrec *a_point) {
        auto found = m_nodes.find(a_point);
        if (found == m_nodes.end())
            return;
        const int order = found->second;
        const signed char category = Category(a_point);
        if (category == m_category[order])
            return;
        m_category[order] = category;
        if (category != kNone)
            m_candidates[category - 1].push(Key{a_point->location.x, order});
    }

    zyl::coveragerec *m_coverage;
    std::vector<farcrec *> m_touched;
    // A node's position in the node list at the start of the build.
    std::unordered_map<const fpointrec *, int> m_nodes;
    std::vector<fpointrec *> m_byIndex;
    std::vector<signed char> m_category;
    Heap m_candidates[2];
    std::vector<fpointrec *> m_changed;
    std::vector<farcrec *> m_changedArcs;
    bool m_deselectedOnce = false;
    int m_deselected = 0;
    bool m_holdersById = false;
    std::map<std::int32_t, fpolyrec *> m_holders;
};

} // namespace polygon_build
