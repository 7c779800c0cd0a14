#include "shared/feature/PolygonBuilding.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/feedback/BusySignal.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/ArcSelectSignal.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/general/gnSetProgress.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmPointInPolygon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Arc marks of a build.
constexpr std::int32_t kUnvisited = 0x001;
constexpr std::int32_t kDead = 0x002;
constexpr std::int32_t kFirstArc = 0x004;
constexpr std::int32_t kReversed = 0x008;
constexpr std::int32_t kClosedTried = 0x010;
constexpr std::int32_t kClosedFromLast = 0x020;
constexpr std::int32_t kNotFirstFromStart = 0x040;
constexpr std::int32_t kCollected = 0x080;
constexpr std::int32_t kDissolveVisit = 0x100;

// Point marks of a build.
constexpr std::int32_t kNodeFromVertex = 0x1;
constexpr std::int32_t kNoArcAtStart = 0x2;

constexpr double kTwoPi = 6.283185307179586;

bool HasPolyOnBothSides(const farcrec *a_arc) {
    return a_arc->sides[0].fpoly && a_arc->sides[1].fpoly;
}

int PolySideCount(const farcrec *a_arc) {
    return (a_arc->sides[0].fpoly ? 1 : 0) + (a_arc->sides[1].fpoly ? 1 : 0);
}

fpolyrec *OnePoly(const farcrec *a_arc) {
    return a_arc->sides[0].fpoly ? a_arc->sides[0].fpoly : a_arc->sides[1].fpoly;
}

fpointrec *FarEnd(const farcrec *a_arc, const fpointrec *a_node) {
    return a_arc->node[0] == a_node ? a_arc->node[1] : a_arc->node[0];
}

const Pt3d &FirstVertexOr(const farcrec *a_arc, const fpointrec *a_fallback) {
    return a_arc->points ? a_arc->points->fpoint->location : a_fallback->location;
}

const Pt3d &LastVertexOr(const farcrec *a_arc, const fpointrec *a_fallback) {
    if (!a_arc->points)
        return a_fallback->location;
    const fpointptrrec *entry = a_arc->points;
    while (entry->next)
        entry = entry->next;
    return entry->fpoint->location;
}

// The arc's point next to the node it leaves when travelled forwards
// (reversed false) or backwards.
const Pt3d &PointAfterStart(const farcrec *a_arc, bool a_reversed) {
    return a_reversed ? LastVertexOr(a_arc, a_arc->node[0]) : FirstVertexOr(a_arc, a_arc->node[1]);
}

// The arc's point next to the node it reaches.
const Pt3d &PointBeforeEnd(const farcrec *a_arc, bool a_reversed) {
    return a_reversed ? FirstVertexOr(a_arc, a_arc->node[1]) : LastVertexOr(a_arc, a_arc->node[0]);
}

bool ProgressCancelRequested() {
    const auto &request = feBuildCancelRequest();
    return request && request();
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
        m_continuing.clear();
        m_fresh.clear();
        std::vector<fpointrec *> all;
        for (fpointrec *point = m_coverage->nodelist.list; point; point = point->next)
            all.push_back(point);
        m_nodes.reserve(all.size());
        m_byIndex = all;
        for (size_t i = 0; i < all.size(); ++i)
            m_nodes.emplace(all[i], NodeEntry{static_cast<int>(i), 0});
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
                arc->SetSelected(0);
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
        for (fpointrec *point : changed)
            Refresh(point);
        if (!m_continuing.empty()) {
            a_fresh = false;
            return m_byIndex[m_continuing.begin()->second];
        }
        if (!m_fresh.empty()) {
            a_fresh = true;
            return m_byIndex[m_fresh.begin()->second];
        }
        return nullptr;
    }

    zyl::coveragerec *Coverage() const { return m_coverage; }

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
    struct NodeEntry {
        int order;
        // 0 none, 1 continuing, 2 fresh.
        int category;
    };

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
            only->SetSelected(0);
            for (fpointrec *end : only->node) {
                work.push_back(end);
                a_nodes.push_back(end);
            }
        }
    }

    static int Category(const fpointrec *a_point) {
        if (!a_point->node || !a_point->node->arclist || (a_point->flags & kNoArcAtStart))
            return 0;
        bool anySelected = false, selectedWithPoly = false, bothSides = false;
        for (const farcptrrec *e = a_point->node->arclist; e; e = e->next) {
            const farcrec *arc = e->farc;
            const int sides = PolySideCount(arc);
            bothSides = bothSides || sides == 2;
            if (!arc->selected)
                continue;
            anySelected = true;
            if (sides == 1)
                return 1;
            selectedWithPoly = selectedWithPoly || sides > 0;
        }
        return anySelected && !selectedWithPoly && !bothSides ? 2 : 0;
    }

    void Refresh(fpointrec *a_point) {
        auto found = m_nodes.find(a_point);
        if (found == m_nodes.end())
            return;
        NodeEntry &entry = found->second;
        const int category = Category(a_point);
        if (category == entry.category)
            return;
        const Key key{a_point->location.x, entry.order};
        if (entry.category)
            (entry.category == 1 ? m_continuing : m_fresh).erase(key);
        if (category)
            (category == 1 ? m_continuing : m_fresh).insert(key);
        entry.category = category;
    }

    zyl::coveragerec *m_coverage;
    std::vector<farcrec *> m_touched;
    std::unordered_map<const fpointrec *, NodeEntry> m_nodes;
    std::vector<fpointrec *> m_byIndex;
    std::set<Key> m_continuing;
    std::set<Key> m_fresh;
    std::vector<fpointrec *> m_changed;
    std::vector<farcrec *> m_changedArcs;
    bool m_deselectedOnce = false;
    bool m_holdersById = false;
    std::map<std::int32_t, fpolyrec *> m_holders;
};

// The position of a walk.
struct WalkPosition {
    fpointrec *previous = nullptr;
    fpointrec *current = nullptr;
    farcrec *arc = nullptr;
    bool reversed = false;
    bool closed = false;
};

void feiReportZeroLengthArc(const farcrec *a_arc) {
    zyl::ErrorStack::Instance().AddError(("Arc " + std::to_string(a_arc->id) +
                                          " is a zero-length arc. This arc will be deleted.\r\n")
                                             .c_str());
}

// Whether the arc's side is in one of the polygon's holes.
bool InInnerLoopOf(const fpolyrec *a_poly, const farcrec *a_arc) {
    return a_poly && a_poly->InnerHoldsArc(a_arc);
}

// Chooses the arc to leave the current node by; 1 on success, -1 when none
// can be taken (the position is then unchanged).
int feiGetNextLoopArc(PolygonBuild &a_build, WalkPosition &a_position, char a_mode,
                      bool a_firstStep) {
    fpointrec *node = a_position.current;
    const Pt3d reference =
        a_firstStep ? Pt3d(node->location.x - 1.0, node->location.y, node->location.z)
                    : (a_position.arc->points ? PointBeforeEnd(a_position.arc, a_position.reversed)
                                              : a_position.previous->location);
    if (!node->node || !node->node->arclist)
        return -1;
    farcrec *best = nullptr;
    double bestAngle = 0.0;
    bool bestReversed = false;
    const farcrec *previousEntryArc = nullptr;
    for (farcptrrec *entry = node->node->arclist; entry;) {
        farcrec *arc = entry->farc;
        farcptrrec *next = entry->next;
        if (arc->node[0] == arc->node[1] && !arc->points) {
            while (next && next->farc == arc)
                next = next->next;
            feiReportZeroLengthArc(arc);
            a_build.ForgetArc(arc);
            a_build.NoteNodeChanged(node);
            feUnlinkArcFromNodes(arc);
            farcrec *doomed = arc;
            feDeleteArc(a_build.Coverage(), doomed, false);
            a_build.PolygonsChanged();
            entry = next;
            previousEntryArc = nullptr;
            continue;
        }
        const bool followsSameArc = previousEntryArc == arc;
        previousEntryArc = arc;
        entry = next;
        if (!arc->selected || arc == a_position.arc || (arc->buildflags & kDead) ||
            (a_firstStep && (arc->buildflags & kNotFirstFromStart)))
            continue;
        Pt3d candidate;
        bool reversed = false;
        if (arc->node[0] == arc->node[1]) {
            if (HasPolyOnBothSides(arc))
                continue;
            if (fpolyrec *poly = OnePoly(arc)) {
                if (a_mode == 'i' && poly->InnerHoldsArc(arc))
                    continue;
                if (a_mode == 'o' && poly->OuterHoldsArc(arc))
                    continue;
            }
            if (a_mode == 'o' && !a_firstStep)
                continue;
            bool useFirst = !followsSameArc;
            if (arc->buildflags & kClosedTried)
                useFirst = (arc->buildflags & kClosedFromLast) != 0;
            candidate = useFirst ? FirstVertexOr(arc, node) : LastVertexOr(arc, node);
            reversed = !useFirst && arc->points->next;
        } else {
            if (HasPolyOnBothSides(arc))
                continue;
            if (a_mode == 'i' && InInnerLoopOf(OnePoly(arc), arc))
                continue;
            reversed = arc->node[0] != node;
            candidate =
                reversed ? LastVertexOr(arc, arc->node[0]) : FirstVertexOr(arc, arc->node[1]);
        }
        double angle = gmAngleCCW(reference, node->location, candidate);
        if (a_firstStep && angle < 1e-11)
            angle = kTwoPi;
        const bool better =
            !best || (a_firstStep && a_mode == 'o' ? angle > bestAngle : angle < bestAngle);
        if (better) {
            best = arc;
            bestAngle = angle;
            bestReversed = reversed;
        }
    }
    if (!best)
        return -1;
    a_position.previous = node;
    a_position.current = FarEnd(best, node);
    a_position.arc = best;
    a_position.reversed = bestReversed;
    a_position.closed = best->node[0] == best->node[1];
    if (a_position.closed) {
        a_build.AddMarks(best, kClosedTried);
        if (bestReversed)
            a_build.AddMarks(best, kClosedFromLast);
        else
            a_build.ClearMarks(best, kClosedFromLast);
    }
    return 1;
}

// In mode 'i': whether the reached node lies on a hole that already touches
// the start node.
bool BlockedByInnerLoop(const fpointrec *a_reached, const farcrec *a_arc,
                        const fpointrec *a_start) {
    for (const farcptrrec *e = a_reached->node->arclist; e; e = e->next) {
        const farcrec *arc = e->farc;
        if (arc == a_arc)
            continue;
        for (const farcsiderec &side : arc->sides) {
            if (!side.fpoly)
                continue;
            for (const fpolylooprec *hole = side.fpoly->inner; hole; hole = hole->next) {
                bool holds = false;
                for (const farcsiderec *s = hole->sides; s && !holds; s = s->next)
                    holds = s == &arc->sides[0] || s == &arc->sides[1];
                if (!holds)
                    continue;
                for (const farcsiderec *s = hole->sides; s; s = s->next)
                    if (s->farc && (s->farc->node[0] == a_start || s->farc->node[1] == a_start))
                        return true;
                return false;
            }
        }
    }
    return false;
}

// Walks one loop from the start node; 0 on success, 1 on failure.
int feiTraceLoop(PolygonBuild &a_build, fpointrec *a_start, char a_mode) {
    zyl::coveragerec *coverage = a_build.Coverage();
    // Backing up always ends, but a bound keeps a damaged network from
    // holding the build.
    long budget = 64L * (coverage->arclist.numfarcs + 16);
    WalkPosition position;
    farcrec *firstArc = nullptr;
    farcrec *remembered = nullptr;
    bool passed = false;
    bool keep = false;
    auto restart = [&] {
        position = WalkPosition{};
        position.current = a_start;
        firstArc = nullptr;
    };
    restart();
    while (budget-- > 0) {
        // Forward.
        remembered = nullptr;
        WalkPosition next = position;
        const int found = feiGetNextLoopArc(a_build, next, a_mode, firstArc == nullptr);
        bool blocked = found != 1;
        bool blockedByInner = false;
        if (found == 1 && a_mode == 'i' && next.current != a_start &&
            BlockedByInnerLoop(next.current, next.arc, a_start)) {
            blocked = blockedByInner = true;
        }
        if (found == 1 && !blocked && !(next.arc->buildflags & kUnvisited)) {
            position = next;
            remembered = next.arc;
            keep = true;
        } else if (!blocked) {
            farcrec *arc = next.arc;
            a_build.ClearMarks(arc, kUnvisited);
            if (next.reversed)
                a_build.AddMarks(arc, kReversed);
            else
                a_build.ClearMarks(arc, kReversed);
            if (!firstArc) {
                firstArc = arc;
                a_build.AddMarks(arc, kFirstArc);
            } else {
                a_build.ClearMarks(arc, kFirstArc);
            }
            position = next;
            if (position.current == a_start)
                return 0;
            continue;
        } else {
            if (blockedByInner)
                position = next;
            keep = false;
        }
        // Backing up.
        passed = false;
        bool resume = false;
        while (!resume) {
            if (budget-- <= 0)
                return 1;
            if (!position.arc) {
                a_start->flags |= kNoArcAtStart;
                a_build.NoteNodeChanged(a_start);
                return 1;
            }
            farcrec *current = position.arc;
            fpointrec *p = position.previous;
            const Pt3d &q = PointAfterStart(current, position.reversed);
            int all = 0, visited = 0;
            farcrec *back = nullptr;
            double backAngle = 0.0;
            for (const farcptrrec *e = p->node->arclist; e; e = e->next) {
                farcrec *arc = e->farc;
                if (!arc->selected || arc == current || (arc->buildflags & kDead))
                    continue;
                ++all;
                if (arc->buildflags & kUnvisited)
                    continue;
                ++visited;
                const Pt3d &own = arc->node[0] == arc->node[1]
                                      ? PointBeforeEnd(arc, (arc->buildflags & kReversed) != 0)
                                      : (arc->node[0] == p ? FirstVertexOr(arc, arc->node[1])
                                                           : LastVertexOr(arc, arc->node[0]));
                const double angle = gmAngleCCW(own, p->location, q);
                if (!back || angle < backAngle) {
                    back = arc;
                    backAngle = angle;
                }
            }
            auto restore = [&] {
                if (keep)
                    keep = false;
                else
                    a_build.AddMarks(current, kUnvisited);
            };
            if (all == 0) {
                restore();
                return 1;
            }
            if (visited == 0) {
                restore();
                if (p == a_start) {
                    for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
                        if (arc->selected)
                            a_build.AddMarks(arc, kUnvisited);
                    a_build.ClearMarks(current, kFirstArc);
                    a_build.AddMarks(current, kNotFirstFromStart);
                    restart();
                    resume = true;
                    continue;
                }
                if (current->buildflags & kDead)
                    return 1;
                a_build.AddMarks(current, kDead);
                std::swap(position.previous, position.current);
                position.reversed = !position.reversed;
                continue;
            }
            bool forwards = false;
            if (blockedByInner) {
                restore();
            } else if (keep) {
                keep = false;
            } else {
                const int unvisited = all - visited;
                if (unvisited > 0 && (current == remembered || passed)) {
                    a_build.AddMarks(current, kDead);
                    remembered = nullptr;
                    forwards = true;
                } else if (unvisited == 0 && current == remembered) {
                    passed = true;
                }
                a_build.AddMarks(current, kUnvisited);
            }
            blockedByInner = false;
            position.arc = back;
            position.current = p;
            position.reversed = (back->buildflags & kReversed) != 0;
            position.previous = FarEnd(back, p);
            position.closed = back->node[0] == back->node[1];
            if (forwards) {
                if (p == a_start)
                    restart();
                resume = true;
            }
        }
    }
    return 1;
}

// One walked loop read back: its arcs in travel order with their sense and
// its points, each once.
struct WalkedLoop {
    std::vector<farcrec *> arcs;
    std::vector<bool> reversed;
    std::vector<Pt3d> points;
};

WalkedLoop feiCollectLoopPoints(PolygonBuild &a_build, fpointrec *a_start) {
    WalkedLoop loop;
    farcrec *first = nullptr;
    for (const farcptrrec *e = a_start->node->arclist; e && !first; e = e->next)
        if (e->farc->buildflags & kFirstArc)
            first = e->farc;
    if (!first)
        return loop;
    fpointrec *node = a_start;
    farcrec *arc = first;
    while (arc) {
        const bool reversed = (arc->buildflags & kReversed) != 0;
        loop.points.push_back(node->location);
        std::vector<fpointrec *> records;
        arc->GetFpoints(records, nullptr);
        if (reversed)
            for (size_t i = records.size() - 2; i >= 1; --i)
                loop.points.push_back(records[i]->location);
        else
            for (size_t i = 1; i + 1 < records.size(); ++i)
                loop.points.push_back(records[i]->location);
        loop.arcs.push_back(arc);
        loop.reversed.push_back(reversed);
        a_build.AddMarks(arc, kCollected);
        node = reversed ? arc->node[0] : arc->node[1];
        if (node == a_start)
            break;
        const Pt3d back = loop.points.back();
        farcrec *chosen = nullptr;
        double chosenAngle = 0.0;
        for (const farcptrrec *e = node->node->arclist; e; e = e->next) {
            farcrec *candidate = e->farc;
            if (candidate == arc || (candidate->buildflags & (kUnvisited | kDead | kCollected)))
                continue;
            const Pt3d &next =
                (candidate->buildflags & kReversed)
                    ? (candidate->node[0] == node ? FirstVertexOr(candidate, candidate->node[1])
                                                  : LastVertexOr(candidate, candidate->node[0]))
                    : (candidate->node[1] == node ? LastVertexOr(candidate, candidate->node[0])
                                                  : FirstVertexOr(candidate, candidate->node[1]));
            const double angle = gmAngleCCW(back, node->location, next);
            if (!chosen || angle < chosenAngle) {
                chosen = candidate;
                chosenAngle = angle;
            }
        }
        if (!chosen || chosen == first)
            break;
        arc = chosen;
    }
    for (farcrec *collected : loop.arcs)
        a_build.ClearMarks(collected, kCollected);
    return loop;
}

std::vector<Pt3d> OuterLoopPoints(const fpolyrec *a_poly) {
    PolygonLoops loops;
    a_poly->GetLoopPoints(loops, true);
    return std::move(loops.outer.locations);
}

// The polygon whose outer loop holds the loop's points, smallest first;
// the universal polygon when none does.
fpolyrec *feiFindEnclosingPolygon(zyl::coveragerec *a_coverage, const std::vector<Pt3d> &a_points) {
    fpolyrec *universal = a_coverage->polylist.list;
    fpolyrec *best = nullptr;
    double bestArea = 0.0;
    for (fpolyrec *poly = universal ? universal->next : nullptr; poly; poly = poly->next) {
        if (!poly->outer)
            continue;
        const std::vector<Pt3d> outer = OuterLoopPoints(poly);
        int result = 0;
        for (const Pt3d &point : a_points)
            if ((result = gmPointInPolygon2D(outer, point)) != 0)
                break;
        if (result != 1)
            continue;
        const double area =
            std::fabs(gmPolygonArea(outer.data(), static_cast<long long>(outer.size())));
        if (!best || area < bestArea) {
            best = poly;
            bestArea = area;
        }
    }
    return best ? best : universal;
}

// Puts one side of each arc of the loop into the chain.
void AppendLoopSides(const WalkedLoop &a_loop, fpolyrec *a_poly, farcsiderec *&a_chain,
                     PolygonBuild &a_build) {
    farcsiderec **tail = &a_chain;
    while (*tail)
        tail = &(*tail)->next;
    for (size_t i = 0; i < a_loop.arcs.size(); ++i) {
        farcrec *arc = a_loop.arcs[i];
        int sideIndex = a_loop.reversed[i] ? 0 : 1;
        if (arc->sides[sideIndex].fpoly)
            sideIndex = 1 - sideIndex;
        farcsiderec &side = arc->sides[sideIndex];
        side.fpoly = a_poly;
        side.farc = arc;
        side.direction = a_loop.reversed[i] ? kReversed : 0;
        side.next = nullptr;
        *tail = &side;
        tail = &side.next;
        a_build.NoteArcChanged(arc);
    }
}

void feiAddInnerLoop(PolygonBuild &a_build, fpointrec *a_start) {
    const WalkedLoop loop = feiCollectLoopPoints(a_build, a_start);
    if (loop.arcs.empty())
        return;
    fpolyrec *poly = feiFindEnclosingPolygon(a_build.Coverage(), loop.points);
    fpolylooprec *hole = new fpolylooprec;
    hole->next = poly->inner;
    poly->inner = hole;
    AppendLoopSides(loop, poly, hole->sides, a_build);
    a_build.NoteHoleHolder(poly);
}

// The first point of the hole's arcs that is not on the loop decides
// whether the hole lies inside it.
bool HoleInsideLoop(const fpolylooprec *a_hole, const std::vector<Pt3d> &a_loop) {
    for (const farcsiderec *side = a_hole->sides; side; side = side->next) {
        if (!side->farc)
            continue;
        std::vector<fpointrec *> records;
        side->farc->GetFpoints(records, nullptr);
        for (const fpointrec *point : records) {
            const int result = gmPointInPolygon2D(a_loop, point->location);
            if (result != 0)
                return result == 1;
        }
    }
    return false;
}

bool feiCreatePolygonFromLoop(PolygonBuild &a_build, fpointrec *a_start) {
    zyl::coveragerec *coverage = a_build.Coverage();
    const WalkedLoop loop = feiCollectLoopPoints(a_build, a_start);
    if (loop.arcs.empty())
        return false;
    fpolyrec *created = nullptr;
    feNewFeaturePoly(coverage, created);
    if (!created)
        return false;
    created->buildstatus = 1;
    AppendLoopSides(loop, created, created->outer, a_build);
    const double area =
        std::fabs(gmPolygonArea(loop.points.data(), static_cast<long long>(loop.points.size())));
    for (fpolyrec *other : a_build.HoleHolders(created)) {
        if (other != coverage->polylist.list && other->outer) {
            const std::vector<Pt3d> outer = OuterLoopPoints(other);
            if (std::fabs(gmPolygonArea(outer.data(), static_cast<long long>(outer.size()))) <=
                area)
                continue;
        }
        fpolylooprec **link = &other->inner;
        while (fpolylooprec *hole = *link) {
            if (!HoleInsideLoop(hole, loop.points)) {
                link = &hole->next;
                continue;
            }
            *link = hole->next;
            hole->next = created->inner;
            created->inner = hole;
            for (farcsiderec *side = hole->sides; side; side = side->next)
                side->fpoly = created;
        }
    }
    if (created->inner)
        a_build.NoteHoleHolder(created);
    return true;
}

void feiFinishBuiltPolygons(zyl::coveragerec *a_coverage) {
    fpolyrec *universal = a_coverage->polylist.list;
    if (!universal)
        return;
    for (fpolyrec *poly = universal->next; poly; poly = poly->next)
        if (poly->buildstatus == 1)
            poly->ComputeLabelLocation();
    for (fpolyrec *old = universal->next; old; old = old->next) {
        if (old->outer || old->buildstatus == 1)
            continue;
        for (fpolyrec *poly = universal->next; poly; poly = poly->next) {
            if (poly->buildstatus != 1 || !poly->outer)
                continue;
            PolygonLoops loops;
            poly->GetLoopPoints(loops, false);
            bool inside = gmPointInPolygon2D(loops.outer.locations, old->labelloc) == 1;
            for (const LoopPoints &hole : loops.inner)
                inside = inside && gmPointInPolygon2D(hole.locations, old->labelloc) == -1;
            if (inside)
                feTakePolyAtts(poly, old);
        }
    }
    for (fpolyrec *poly = universal->next; poly;) {
        fpolyrec *next = poly->next;
        if (!poly->outer)
            feUnlinkPoly(a_coverage, poly);
        poly = next;
    }
}

int CountSelectedArcs(const zyl::coveragerec *a_coverage) {
    int count = 0;
    for (const farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        count += arc->selected ? 1 : 0;
    return count;
}

// The number of selected arcs, kept by listening to selection changes, for
// the progress of a build.
class SelectedArcCounter {
  public:
    explicit SelectedArcCounter(zyl::coveragerec *a_coverage)
        : m_total(CountSelectedArcs(a_coverage)), m_selected(m_total),
          m_connection(a_coverage->arclist.selectsignal->connect(
              [this](SelectSignals_enum a_change, farcrec *) {
                  m_selected += a_change == SELECTED ? 1 : -1;
              })) {}

    // The share of the arcs selected at the start that are done.
    double DoneFraction() const {
        return m_total > 0 ? static_cast<double>(m_total - m_selected) / m_total : 0.0;
    }

  private:
    int m_total;
    int m_selected;
    boost::signals2::scoped_connection m_connection;
};

// Splits every selected arc at its vertices so that the walks see straight
// segments; the new nodes carry kNodeFromVertex.
void feiVerticesToNodes(zyl::coveragerec *a_coverage) {
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    const char *message = "Converting vertices on selected arcs to nodes...";
    gnSetProgress(0.0, message, GN_PROGRESS_BEGIN, false);
    for (fpointrec *point = a_coverage->nodelist.list; point; point = point->next)
        point->flags = 0;
    const int total = a_coverage->arclist.numfarcs;
    int done = 0;
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next) {
        if (arc->selected) {
            while (arc->points) {
                fpointptrrec *last = arc->points;
                while (last->next)
                    last = last->next;
                fpointrec *vertex = last->fpoint;
                feSplitArcAtVertex(vertex, arc, nullptr);
                vertex->flags |= kNodeFromVertex;
            }
        }
        if (++done % 200 == 0 && total > 0)
            gnSetProgress(static_cast<double>(done) / total, message, GN_PROGRESS_UPDATE, false);
    }
    gnSetProgress(1.0, message, GN_PROGRESS_END, false);
}

// Joins the arcs at the nodes made from vertices again.
void MergeTemporaryNodes(zyl::coveragerec *a_coverage) {
    std::vector<fpointrec *> temporary;
    for (fpointrec *point = a_coverage->nodelist.list; point; point = point->next)
        if (point->flags & kNodeFromVertex)
            temporary.push_back(point);
    for (fpointrec *point : temporary) {
        feSwitchNodeVertex(point, nullptr);
        point->flags &= ~kNodeFromVertex;
    }
}

// Frees the loop's sides and selects (with the visit mark) the arcs among
// them that were not selected.
void DissolveChain(farcsiderec *&a_chain) {
    while (farcsiderec *side = a_chain) {
        a_chain = side->next;
        farcrec *arc = side->farc;
        side->Clear();
        side->farc = arc;
        if (arc && !arc->selected) {
            arc->SetSelected(1);
            arc->buildflags |= kDissolveVisit;
        }
    }
}

bool ChainHasSelectedArc(const farcsiderec *a_chain) {
    for (; a_chain; a_chain = a_chain->next)
        if (a_chain->farc && a_chain->farc->selected)
            return true;
    return false;
}

bool ChainAllSelected(const farcsiderec *a_chain) {
    for (; a_chain; a_chain = a_chain->next)
        if (a_chain->farc && !a_chain->farc->selected)
            return false;
    return true;
}

void DissolveLoopsOfPoly(fpolyrec *a_poly, bool (*a_dissolves)(const farcsiderec *)) {
    if (a_poly->outer && a_dissolves(a_poly->outer))
        DissolveChain(a_poly->outer);
    fpolylooprec **link = &a_poly->inner;
    while (fpolylooprec *hole = *link) {
        if (hole->sides && a_dissolves(hole->sides)) {
            DissolveChain(hole->sides);
            *link = hole->next;
            delete hole;
        } else {
            link = &hole->next;
        }
    }
}

// Marks the unselected arcs of a chain that starts at the node, selecting
// those that border a polygon, while each far node has exactly one further
// arc.
void FollowUnselectedChain(farcrec *a_first, fpointrec *a_node) {
    fpointrec *node = a_node;
    for (farcrec *link = a_first; link;) {
        link->buildflags |= kDissolveVisit;
        if (link->sides[0].fpoly || link->sides[1].fpoly)
            link->SetSelected(1);
        fpointrec *far = FarEnd(link, node);
        std::vector<farcrec *> further;
        if (far && far->node)
            feGetOtherArcsAtNode(link, further, far);
        link = further.size() == 1 && !further.front()->selected &&
                       !(further.front()->buildflags & kDissolveVisit)
                   ? further.front()
                   : nullptr;
        node = far;
    }
}

void ClearDissolveMarks(zyl::coveragerec *a_coverage) {
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        arc->buildflags &= ~kDissolveVisit;
}

// Dissolves the loops of existing polygons that the selected arcs touch, so
// that the build makes them again.
void DissolveTouchedLoops(zyl::coveragerec *a_coverage) {
    ClearDissolveMarks(a_coverage);
    std::vector<farcrec *> selected;
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        if (arc->selected)
            selected.push_back(arc);
    for (farcrec *arc : selected)
        for (farcsiderec &side : arc->sides)
            if (side.fpoly)
                DissolveLoopsOfPoly(side.fpoly, ChainHasSelectedArc);
    ClearDissolveMarks(a_coverage);
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next) {
        if (!arc->selected || (arc->buildflags & kDissolveVisit))
            continue;
        for (fpointrec *end : arc->node) {
            if (!end || !end->node)
                continue;
            for (const farcptrrec *e = end->node->arclist; e; e = e->next)
                if (!e->farc->selected && !(e->farc->buildflags & kDissolveVisit))
                    FollowUnselectedChain(e->farc, end);
        }
    }
    for (fpolyrec *poly = a_coverage->polylist.list; poly; poly = poly->next)
        DissolveLoopsOfPoly(poly, ChainAllSelected);
    ClearDissolveMarks(a_coverage);
}

} // namespace

std::function<void(bool)> &feUniversalPolygonChangeHook() {
    static std::function<void(bool)> hook;
    return hook;
}

void feCallChangeHook(bool a_before) {
    if (const auto &hook = feUniversalPolygonChangeHook())
        hook(a_before);
}

std::function<bool()> &feBuildCancelRequest() {
    static std::function<bool()> request = [] { return gnEscapePressed() != 0; };
    return request;
}

int feBuildPolygons(zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage)
        return 0;
    feSnapshotArcList(&coverage->arclist);
    feiVerticesToNodes(coverage);
    PolygonBuild build(coverage);
    build.ResetAllMarks();
    SelectedArcCounter progress(coverage);
    const char *message = "Building feature polygons....  Hit [ESC] to abort.";
    gnSetProgress(0.0, message, GN_PROGRESS_BEGIN, false);
    bool cancelled = ProgressCancelRequested();
    build.IndexNodes();
    bool fresh = false;
    fpointrec *start = build.ChooseStartNode(fresh);
    const bool anyStart = start != nullptr;
    while (start && !cancelled) {
        bool made = false;
        if (fresh) {
            build.ResetTouchedMarks();
            if (feiTraceLoop(build, start, 'i') == 0) {
                feiAddInnerLoop(build, start);
                made = true;
            }
        }
        if (!(start->flags & kNoArcAtStart)) {
            build.ResetTouchedMarks();
            if (feiTraceLoop(build, start, 'o') == 0)
                made = feiCreatePolygonFromLoop(build, start) || made;
        }
        // A start node that gave nothing is not offered again, so the build
        // always ends.
        if (!made)
            start->flags |= kNoArcAtStart;
        build.NoteNodeChanged(start);
        build.DeselectFullyBordered();
        // A display that is not there answers false; that does not stop
        // the build, only a cancel request does.
        gnSetProgress(progress.DoneFraction(), message, GN_PROGRESS_UPDATE, false);
        cancelled = ProgressCancelRequested();
        start = build.ChooseStartNode(fresh);
    }
    feiFinishBuiltPolygons(coverage);
    gnSetProgress(1.0, message, GN_PROGRESS_END, false);
    MergeTemporaryNodes(coverage);
    feFreeArcSnapshot();
    return anyStart && !cancelled ? 1 : 0;
}

bool feBuildPolysFromSelectedArcs(bool a_quiet, zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage)
        return false;
    bool anySelected = false;
    for (const farcrec *arc = coverage->arclist.list; arc && !anySelected; arc = arc->next)
        anySelected = arc->selected != 0;
    if (!anySelected) {
        if (!a_quiet) {
            const auto &ask = gnGetMessageHooks().askOkCancel;
            if (ask && !ask("There are no arcs selected, use all arcs?", true))
                return false;
        }
        for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
            arc->SetSelected(feIsStreamArcType(arc->Type()) ? 0 : 1);
    }
    for (fpolyrec *poly = coverage->polylist.list; poly; poly = poly->next)
        poly->buildstatus = -1;
    DissolveTouchedLoops(coverage);
    const bool built = feBuildPolygons(coverage) != 0;
    if (!built && !a_quiet && anySelected) {
        if (const auto &show = gnGetMessageHooks().showMessage)
            show(gnMessageWarning,
                 "Could not build polygons from selected arcs.\nCheck that arcs are connected.");
    }
    for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        arc->SetSelected(0);
    return built;
}

void feUpdateUniversalPolygon(zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    feUniversalPolygonSwitches().suppress = false;
    if (!coverage)
        return;
    feCallChangeHook(true);
    feiUpdateUniversalPolygon(coverage);
    feCallChangeHook(false);
}

void feiUpdateUniversalPolygon(zyl::coveragerec *a_coverage) {
    fpolyrec *universal = a_coverage->polylist.list;
    if (!universal)
        return;
    std::vector<farcrec *> saved;
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next) {
        if (arc->selected)
            saved.push_back(arc);
        arc->SetSelected(arc->sides[0].fpoly || arc->sides[1].fpoly ? 1 : 0);
    }
    for (fpolyrec *poly = universal; poly; poly = poly->next)
        poly->buildstatus = -1;
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        if (arc->sides[0].fpoly == universal || arc->sides[1].fpoly == universal)
            universal->RemoveArcSides(arc);
    // The loops of the universal polygon.
    feSnapshotArcList(&a_coverage->arclist);
    feiVerticesToNodes(a_coverage);
    PolygonBuild build(a_coverage);
    build.ResetAllMarks();
    SelectedArcCounter progress(a_coverage);
    const char *message = "Updating the universal polygon....  Hit [ESC] to abort.";
    gnSetProgress(0.0, message, GN_PROGRESS_BEGIN, false);
    build.IndexNodes();
    bool fresh = false;
    fpointrec *start = build.ChooseStartNode(fresh);
    while (start && !ProgressCancelRequested()) {
        build.ResetTouchedMarks();
        if (feiTraceLoop(build, start, 'i') != 0)
            break;
        feiAddInnerLoop(build, start);
        build.NoteNodeChanged(start);
        build.DeselectFullyBordered();
        gnSetProgress(progress.DoneFraction(), message, GN_PROGRESS_UPDATE, false);
        start = build.ChooseStartNode(fresh);
    }
    gnSetProgress(1.0, message, GN_PROGRESS_END, false);
    MergeTemporaryNodes(a_coverage);
    feFreeArcSnapshot();
    std::set<farcrec *> wasSelected(saved.begin(), saved.end());
    for (farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next)
        arc->SetSelected(wasSelected.count(arc) ? 1 : 0);
}
