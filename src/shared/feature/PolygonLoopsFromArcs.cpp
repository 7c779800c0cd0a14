#include "shared/feature/PolygonLoopsFromArcs.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/FeatureCleaning.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gen_messages.h"
#include "zylng/geometry/geoms.h"

#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

std::vector<Pt3d> LoopArcPoints(const farcrec *a_arc) {
    Pt3d *points = nullptr;
    int count = 0;
    feGetArcMpoints(a_arc, points, count);
    const std::unique_ptr<Pt3d[]> owned(points);
    return std::vector<Pt3d>(points, points + count);
}

// Where the loop's walk starts: the first arc's first or second node.
const fpointrec *LoopStartNode(farcrec *const *a_arcs, int a_count, bool a_outer) {
    const farcrec *first = a_arcs[0];
    if (a_count == 2) {
        std::vector<Pt3d> ring = LoopArcPoints(first);
        std::vector<Pt3d> second = LoopArcPoints(a_arcs[1]);
        if (a_arcs[1]->node[0] == first->node[1]) {
            ring.insert(ring.end(), second.begin() + (second.empty() ? 0 : 1), second.end());
        } else {
            ring.insert(ring.end(), second.rbegin(), second.rend());
        }
        const double area = gmPolygonArea(ring.data(), static_cast<long long>(ring.size()) - 1);
        const bool forwards = a_outer ? area < 0 : area > 0;
        return forwards ? first->node[0] : first->node[1];
    }
    const farcrec *second = a_arcs[1];
    const bool sharedFirst = first->node[0] == second->node[0] || first->node[0] == second->node[1];
    return sharedFirst ? first->node[1] : first->node[0];
}

// 0 forwards, 1 backwards, for each arc.
std::vector<unsigned char> LoopDirections(farcrec *const *a_arcs, int a_count, bool a_outer) {
    if (a_count == 1) {
        const std::vector<Pt3d> ring = LoopArcPoints(a_arcs[0]);
        const double area = gmPolygonArea(ring.data(), static_cast<long long>(ring.size()));
        const bool forwards = a_outer ? area < 0 : !(area < 0) && !ring.empty();
        return {static_cast<unsigned char>(forwards ? 0 : 1)};
    }
    std::vector<unsigned char> directions;
    const fpointrec *running = LoopStartNode(a_arcs, a_count, a_outer);
    for (int k = 0; k < a_count; ++k) {
        const bool reversed = running != a_arcs[k]->node[0];
        directions.push_back(reversed ? 1 : 0);
        running = reversed ? a_arcs[k]->node[0] : a_arcs[k]->node[1];
    }
    return directions;
}

void BuildLoopFromArcs(zyl::coveragerec *a_coverage, fpolyrec *a_poly, farcrec *const *a_arcs,
                       int a_count, bool a_check, bool a_outer) {
    if (a_count <= 0)
        return;
    if (a_check) {
        bool repeated = a_count > 1;
        for (int k = 1; k < a_count && repeated; ++k)
            repeated = a_arcs[k] == a_arcs[0];
        if (repeated || (a_count == 1 && a_arcs[0]->NumVertices() < 2))
            return;
    }
    const std::vector<unsigned char> directions = LoopDirections(a_arcs, a_count, a_outer);
    farcsiderec **chain = &a_poly->outer;
    fpolylooprec *hole = nullptr;
    if (!a_outer) {
        hole = new (std::nothrow) fpolylooprec;
        if (!hole) {
            gnReportOutOfMemory("feBuildInsidePolygonFromArcs");
            return;
        }
        hole->next = a_poly->inner;
        a_poly->inner = hole;
        chain = &hole->sides;
    }
    while (*chain)
        chain = &(*chain)->next;
    farcsiderec **const start = chain;
    for (int k = 0; k < a_count; ++k) {
        farcrec *arc = a_arcs[k];
        arc->buildflags = directions[k];
        int side = directions[k] ? 0 : 1;
        if (arc->sides[side].fpoly)
            side = 1 - side;
        if (arc->sides[side].fpoly) {
            feiReportArcAssignedTwice(arc->id, a_coverage ? a_coverage->name : std::string(),
                                      arc->sides[side].fpoly->id);
            // Takes back the sides linked so far: no half-built loop stays.
            for (farcsiderec *linked = *start; linked;) {
                farcsiderec *next = linked->next;
                linked->Clear();
                linked = next;
            }
            *start = nullptr;
            if (hole) {
                a_poly->inner = hole->next;
                delete hole;
            }
            return;
        }
        farcsiderec &record = arc->sides[side];
        record.fpoly = a_poly;
        record.farc = arc;
        record.direction = directions[k];
        record.next = nullptr;
        *chain = &record;
        chain = &record.next;
    }
}

} // namespace

void feBuildOutsidePolygonFromArcs(zyl::coveragerec *a_coverage, fpolyrec *a_poly,
                                   farcrec *const *a_arcs, int a_count, bool a_check) {
    BuildLoopFromArcs(a_coverage, a_poly, a_arcs, a_count, a_check, true);
}

void feBuildInsidePolygonFromArcs(zyl::coveragerec *a_coverage, fpolyrec *a_poly,
                                  farcrec *const *a_arcs, int a_count, bool a_check) {
    BuildLoopFromArcs(a_coverage, a_poly, a_arcs, a_count, a_check, false);
}

void feiReportArcAssignedTwice(int a_arcId, const std::string &a_coverageName, int a_polyId) {
    const std::string id = std::to_string(a_arcId);
    const std::string text = "The arc with ID " + id + " in the coverage \"" + a_coverageName +
                             "\" has already been assigned to the polygon with ID " +
                             std::to_string(a_polyId) + ". The polygon terminating at the arc " +
                             "with ID " + id + " will not be correct and should be deleted.\r\n";
    zyl::ErrorStack::Instance().AddError(text.c_str());
}

zyl::coveragerec *feCoverageFromPolylines(const std::vector<std::vector<Pt3d>> &a_polylines) {
    for (const std::vector<Pt3d> &polyline : a_polylines)
        if (polyline.empty())
            throw std::out_of_range("feCoverageFromPolylines: a polyline without points");
    zyl::coveragerec *coverage =
        feNewFeatureCoverage(nullptr, false, nullptr, false, "new coverage", -1);
    if (!coverage || a_polylines.empty())
        return coverage;
    for (const std::vector<Pt3d> &polyline : a_polylines)
        feNewArcFromPointVector(coverage, polyline);
    feCleanCoverage(true, 1e-6, true, false, 0.0, false, false, coverage, 1e-6);
    feBuildPolysFromSelectedArcs(true, coverage);
    return coverage;
}
