#include "shared/feature/PolygonLoopWalk.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/coveragerec.h"
#include "zylng/geometry/geoms.h"

#include <string>

namespace polygon_build {

namespace {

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
            a_build.Deselect(doomed);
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

} // namespace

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
    std::vector<fpointrec *> records;
    while (arc) {
        const bool reversed = (arc->buildflags & kReversed) != 0;
        loop.points.push_back(node->location);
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

} // namespace polygon_build
