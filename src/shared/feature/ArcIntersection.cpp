#include "shared/feature/ArcIntersection.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/geometry/extents.h"
#include "shared/feature/ArcRepair.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gnSetProgress.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmSegmentIntersection.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr const char *kSplittingText = "Splitting intersecting arcs";

std::unique_ptr<Pt3d[]> IntersectionPoints(const farcrec *a_arc, int &a_count) {
    Pt3d *points = nullptr;
    feGetArcMpoints(a_arc, points, a_count);
    return std::unique_ptr<Pt3d[]>(points);
}

bool BoxesApart(const zyl::Extents2D &a_one, const zyl::Extents2D &a_two) {
    return !a_one.Overlap(a_two);
}

bool ZeroLengthArc(const farcrec *a_arc) { return a_arc->IsClosed() && !a_arc->points; }

bool SameStraightArc(const farcrec *a_one, const farcrec *a_two) {
    if (a_one->points || a_two->points)
        return false;
    return (a_one->node[0] == a_two->node[0] && a_one->node[1] == a_two->node[1]) ||
           (a_one->node[0] == a_two->node[1] && a_one->node[1] == a_two->node[0]);
}

// Follows the arcs of one pass while joins delete some of them: the pass's
// cursors step past an arc before it goes, and the snapshot taken at the
// start tells where the outer scan goes on when its own arc went.
class IntersectionPass {
  public:
    IntersectionPass(zyl::coveragerec *a_coverage, bool a_selectedOnly)
        : m_coverage(a_coverage), m_selectedOnly(a_selectedOnly) {
        feGetArcVector(a_coverage, m_snapshot);
        m_removed.assign(m_snapshot.size(), false);
        for (size_t i = 0; i < m_snapshot.size(); ++i)
            m_position[m_snapshot[i]] = i;
        m_onDelete = [this](farcrec *a_arc) { Forget(a_arc); };
    }

    const ArcDeleteCallback &OnDelete() const { return m_onDelete; }

    bool IsCandidate(farcrec *a_arc) const {
        return !m_selectedOnly || a_arc->selected || (a_arc->buildflags & 1);
    }
    // The next arc of the scan after the given one; a candidate reached by
    // the selected pass becomes selected.
    farcrec *After(farcrec *a_arc) const {
        farcrec *arc = a_arc ? a_arc->next : nullptr;
        while (arc && !IsCandidate(arc))
            arc = arc->next;
        if (arc && m_selectedOnly)
            arc->SetSelected(1);
        return arc;
    }
    farcrec *First() const {
        farcrec *arc = m_coverage->arclist.list;
        while (arc && !IsCandidate(arc))
            arc = arc->next;
        if (arc && m_selectedOnly)
            arc->SetSelected(1);
        return arc;
    }

    void Remove(farcrec *a_arc) {
        Forget(a_arc);
        feRemoveArc(m_coverage, a_arc, false);
    }
    void StartWatching() {
        if (!m_gone.empty())
            m_gone.clear();
    }
    bool Gone(const farcrec *a_arc) const { return m_gone.count(a_arc) != 0; }

    // The live arc after the given one in the snapshot; null when the arc
    // was made during the pass or nothing live follows it.
    farcrec *SnapshotSuccessor(const farcrec *a_gone) const {
        const auto found = m_goneAt.find(a_gone);
        if (found == m_goneAt.end())
            return nullptr;
        for (size_t i = found->second + 1; i < m_snapshot.size(); ++i)
            if (!m_removed[i] && IsCandidate(m_snapshot[i]))
                return m_snapshot[i];
        return nullptr;
    }

    farcrec *next = nullptr;      // where the outer scan goes on
    farcrec *following = nullptr; // the inner scan's successor of its arc

  private:
    void Forget(farcrec *a_arc) {
        m_gone.insert(a_arc);
        if (a_arc == next)
            next = After(a_arc);
        if (a_arc == following)
            following = After(a_arc);
        const auto found = m_position.find(a_arc);
        if (found != m_position.end()) {
            m_removed[found->second] = true;
            m_goneAt[a_arc] = found->second;
            m_position.erase(found);
        }
    }

    zyl::coveragerec *m_coverage;
    bool m_selectedOnly;
    std::vector<farcrec *> m_snapshot;
    std::vector<bool> m_removed;
    std::unordered_map<const farcrec *, size_t> m_position;
    std::unordered_map<const farcrec *, size_t> m_goneAt;
    std::unordered_set<const farcrec *> m_gone;
    ArcDeleteCallback m_onDelete;
};

// Tries the pair until it answers 0; false when the outer arc went.
bool IntersectWithFollowers(IntersectionPass &a_pass, farcrec *a_arc, ArcExtentsCache *a_cache,
                            double a_tol, int &a_count) {
    farcrec *other = a_pass.next;
    while (other) {
        a_pass.following = a_pass.After(other);
        if (ZeroLengthArc(a_arc)) {
            a_pass.Remove(a_arc);
            return false;
        }
        if (ZeroLengthArc(other) || SameStraightArc(a_arc, other)) {
            a_pass.Remove(other);
            other = a_pass.following;
            continue;
        }
        if (a_cache == nullptr)
            ++a_count;
        for (;;) {
            const bool wasNext = other == a_pass.next;
            a_pass.StartWatching();
            if (!feIntersectArcPair(a_arc, other, a_cache, a_tol, a_pass.OnDelete())) {
                other = a_pass.following;
                break;
            }
            if (a_cache)
                ++a_count;
            if (a_pass.Gone(a_arc))
                return false;
            if (a_pass.Gone(other)) {
                if (wasNext && a_cache)
                    a_pass.next = a_arc->coverage->arclist.list;
                other = a_pass.following;
                break;
            }
            a_pass.following = a_pass.After(other);
        }
    }
    return true;
}

int SelectedArcCount(const zyl::coveragerec *a_coverage) {
    int count = 0;
    for (const farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        count += arc->selected ? 1 : 0;
    return count;
}

std::string SplittingProgressText(int a_done, int a_total) {
    char text[96];
    std::snprintf(text, sizeof text, "Splitting intersecting arcs (%d of %d).", a_done, a_total);
    return text;
}

int RunIntersectionPass(zyl::coveragerec *a_coverage, double a_tol, bool a_selectedOnly) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    int selected = 0;
    if (a_selectedOnly) {
        selected = SelectedArcCount(coverage);
        if (selected == 0)
            return 0;
        for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
            arc->buildflags &= ~1;
    }
    const unsigned char idgaps = coverage->arclist.idgaps;
    coverage->arclist.idgaps = 0;
    ArcExtentsCache cache;
    if (!a_selectedOnly) {
        feBuildArcExtents(cache, coverage->arclist);
        coverage->BuildVertexArcIndex(false);
    }
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    IntersectionPass pass(coverage, a_selectedOnly);
    bool progress = a_selectedOnly && selected > 20;
    if (progress)
        gnSetProgress(0.0, kSplittingText, GN_PROGRESS_BEGIN, false);
    int count = 0, done = 0;
    farcrec *arc = pass.First();
    while (arc) {
        const int total = a_selectedOnly ? SelectedArcCount(coverage) : coverage->arclist.numfarcs;
        const double fraction = total > 0 ? static_cast<double>(done) / total : 0.0;
        const std::string text = SplittingProgressText(done, total);
        if (!progress && !a_selectedOnly &&
            (coverage->arclist.numfarcs > 20 || coverage->nodelist.numfpoints > 50)) {
            progress = true;
            gnSetProgress(fraction, text.c_str(), GN_PROGRESS_BEGIN, false);
        } else if (progress && (!a_selectedOnly || done % 10 == 0)) {
            gnSetProgress(fraction, text.c_str(), GN_PROGRESS_UPDATE, false);
        }
        ++done;
        pass.StartWatching();
        while (feSplitArcSelfIntersection(arc, pass.OnDelete()))
            ++count;
        if (pass.Gone(arc)) {
            arc = pass.SnapshotSuccessor(arc);
            continue;
        }
        pass.next = pass.After(arc);
        IntersectWithFollowers(pass, arc, a_selectedOnly ? nullptr : &cache, a_tol, count);
        arc = pass.next;
    }
    if (!a_selectedOnly) {
        feRemoveDuplicateArcs(coverage, true);
        coverage->FreeVertexArcIndex();
    }
    if (progress)
        gnSetProgress(1.0, kSplittingText, GN_PROGRESS_END, false);
    coverage->arclist.idgaps = idgaps;
    return count;
}

} // namespace

int feIntersectArcPair(farcrec *a_one, farcrec *a_two, ArcExtentsCache *a_cache, double,
                       const ArcDeleteCallback &a_onDelete) {
    if (a_one == a_two)
        return 0;
    if (a_cache) {
        const zyl::Extents2D *one = feGetArcExtentsCached(*a_cache, a_one, true);
        const zyl::Extents2D oneBox = one ? *one : zyl::Extents2D();
        const zyl::Extents2D *two = feGetArcExtentsCached(*a_cache, a_two, true);
        if (!one || !two || BoxesApart(oneBox, *two))
            return 0;
    }
    int na = 0, nb = 0;
    const std::unique_ptr<Pt3d[]> a = IntersectionPoints(a_one, na);
    const std::unique_ptr<Pt3d[]> b = IntersectionPoints(a_two, nb);
    const double xyTol = gmXyTol();
    for (int i = 0; i + 1 < na; ++i) {
        for (int j = 0; j + 1 < nb; ++j) {
            double x = 0, y = 0, z1 = 0, z2 = 0;
            if (gmIntersectLineSegmentsWithTol(a[i], a[i + 1], b[j], b[j + 1], &x, &y, &z1, &z2,
                                               xyTol)) {
                fpointrec *onA =
                    feArcPointOnSegment(a_one, i, a[i], a[i + 1], i + 2 == na, Pt3d(x, y, z1));
                fpointrec *onB =
                    feArcPointOnSegment(a_two, j, b[j], b[j + 1], j + 2 == nb, Pt3d(x, y, z2));
                if (onA && !onA->node)
                    feSwitchNodeVertex(onA, nullptr);
                if (onB && !onB->node)
                    feSwitchNodeVertex(onB, nullptr);
                if (onA && onB && onA != onB) {
                    feMergeNodes(onA, onB, a_onDelete);
                    return 1;
                }
            }
            const double overlap = 1e-8 * gmSquaredXyDistance(a[i], a[i + 1]);
            if (gmCollinearWithTol(a[i], a[i + 1], b[j], overlap) &&
                gmCollinearWithTol(a[i], a[i + 1], b[j + 1], overlap)) {
                if (feSnapArcPointToSegment(a.get(), b.get(), i, j, a_one, a_two, na, nb,
                                            a_onDelete) ||
                    feSnapArcPointToSegment(a.get(), b.get(), i, j + 1, a_one, a_two, na, nb,
                                            a_onDelete) ||
                    feSnapArcPointToSegment(b.get(), a.get(), j, i, a_two, a_one, nb, na,
                                            a_onDelete) ||
                    feSnapArcPointToSegment(b.get(), a.get(), j, i + 1, a_two, a_one, nb, na,
                                            a_onDelete))
                    return 1;
            }
        }
    }
    return 0;
}

int feIntersectArcs(zyl::coveragerec *a_coverage, double a_tol) {
    return RunIntersectionPass(a_coverage, a_tol, false);
}

int feIntersectSelectedArcs(zyl::coveragerec *a_coverage, double a_tol) {
    return RunIntersectionPass(a_coverage, a_tol, true);
}
