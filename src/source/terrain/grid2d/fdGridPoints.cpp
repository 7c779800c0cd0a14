#include "source/terrain/grid2d/fdGridPoints.h"

#include "shared/view/vwViewTransform.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/fline.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/Hydrology/gssha/ECellAtts.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridLattice.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmPointInPolygon.h"
#include "zylng/geometry/gmTriangle.h"

#include <algorithm>
#include <cstdlib>

bool fdInactiveCellsShown = false;

namespace {

// The surface over the eight fan triangles of the cell under the point:
// elevations, or values in place of the z.
double FanSurfaceAt(const fdgridframe *frame, double x, double y, bool values) {
    if (!frame || frame->latticeRows < 3 || frame->latticeCols < 3)
        return 0;
    int r = 0;
    int c = 0;
    fdLatticeCellAtPoint(frame, x, y, r, c);
    auto at = [&](int dr, int dc) {
        Pt3d point = fdLatticeLocation(frame, r + dr, c + dc);
        if (values)
            point.z = fdLatticeValue(frame, r + dr, c + dc);
        return point;
    };
    const Pt3d ring[8] = {at(-1, -1), at(-1, 0), at(-1, 1), at(0, 1),
                          at(1, 1),   at(1, 0),  at(1, -1), at(0, -1)};
    const Pt3d centre = at(0, 0);
    for (int k = 0; k < 8; ++k)
        if (gmInsideTriangleWithTol(ring[k], ring[(k + 1) % 8], centre, x, y, gmXyTol()))
            return fdPlaneZ(ring[k], ring[(k + 1) % 8], centre, x, y);
    return 0;
}

// The picks: columns left to right, rows from the bottom; the first cell of
// the activity whose outline on the screen holds the pixel.
bool PickCellOfActivity(const fdgridframe *frame, const Pt2i &pixel, bool active, int &row,
                        int &col) {
    const fdgridrecord *grid = frame ? frame->grid : nullptr;
    if (!grid)
        return false;
    int rows = 0;
    int cols = 0;
    fdGetPlanDimensions(grid, rows, cols);
    for (int j = 1; j <= cols; ++j)
        for (int k = 1; k <= rows; ++k) {
            const int i = rows - k + 1;
            const fdcellrec *cell = fdGetCell(grid, i, j);
            if (!cell || cell->active != active)
                continue;
            std::vector<Pt3d> outline;
            for (const auto &[ci, cj] : {std::pair{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}}) {
                Pt3d corner = fdGetNodeLocationAt(grid, ci, cj);
                if (!active)
                    corner.z = grid->defaultelev;
                Pt3d window;
                vwWorldToScreen(corner, window.x, window.y);
                outline.push_back(window);
            }
            if (gmPointInPolygon2D(outline, Pt3d(pixel.x, pixel.y, 0)) != -1) {
                row = i;
                col = j;
                return true;
            }
        }
    return false;
}

} // namespace

void fdLatticeCellAtPoint(const fdgridframe *frame, double x, double y, int &row, int &col) {
    const int nr = frame->latticeRows;
    const int nc = frame->latticeCols;
    if (frame->grid && frame->grid->variablespacing) {
        auto before = [](const std::vector<double> &halfSteps, int count, double origin,
                         double sign, double at) {
            double offset = 0;
            for (int k = 0; k < count; ++k) {
                if (sign * (origin + sign * offset) >= sign * at)
                    return k - 1;
                if (k < static_cast<int>(halfSteps.size()))
                    offset += halfSteps[static_cast<std::size_t>(k)];
            }
            return count - 1;
        };
        col = before(frame->halfStepsX, nc, frame->originX, 1.0, x);
        row = before(frame->halfStepsY, nr, frame->originY, -1.0, y);
    } else {
        col = static_cast<int>((x - frame->originX) / frame->halfWidth);
        row = static_cast<int>((frame->originY - y) / frame->halfHeight);
    }
    for (const auto &[index, count] : {std::pair<int *, int>{&row, nr}, {&col, nc}}) {
        if (*index % 2 == 0)
            ++*index;
        if (*index >= count)
            *index = count - 2;
        if (*index <= 0)
            *index = 1;
    }
}

int fdIndexMapCellAtPoint(const fdgridframe *frame, double x, double y, int &row, int &col) {
    const fdgridrecord *grid = frame ? frame->grid : nullptr;
    if (!grid || grid->xcoords.size() < 2 || grid->ycoords.size() < 2)
        return 0;
    const std::vector<double> &xs = grid->xcoords;
    const std::vector<double> &ys = grid->ycoords;
    if (x < xs.front() || y > ys.back())
        return 0;
    const auto column = std::upper_bound(xs.begin(), xs.end(), x);
    const auto interval = std::upper_bound(ys.begin(), ys.end(), y);
    if (column == xs.end() || interval == ys.begin() || interval == ys.end())
        return 0;
    col = static_cast<int>(column - xs.begin());
    row = static_cast<int>(ys.size() - 1) - static_cast<int>(interval - ys.begin() - 1);
    return 1;
}

double fdPlaneZ(const Pt3d &a, const Pt3d &b, const Pt3d &c, double x, double y) {
    const Pt3d u = b - a;
    const Pt3d v = c - a;
    const double nx = u.y * v.z - u.z * v.y;
    const double ny = u.z * v.x - u.x * v.z;
    const double nz = u.x * v.y - u.y * v.x;
    return nz == 0 ? a.z : a.z - (nx * (x - a.x) + ny * (y - a.y)) / nz;
}

double fdElevationAtPoint(const fdgridframe *frame, double x, double y) {
    return FanSurfaceAt(frame, x, y, false);
}

double fdValueAtPoint(const fdgridframe *frame, double x, double y) {
    if (frame && frame->activeIndexMap) {
        int row = 0;
        int col = 0;
        const fdcellrec *cell = fdIndexMapCellAtPoint(frame, x, y, row, col)
                                    ? fdGetCell(frame->grid, row, col)
                                    : nullptr;
        return cell ? cell->value : 0.0;
    }
    return FanSurfaceAt(frame, x, y, true);
}

bool fdPickActiveCell(const fdgridframe *frame, const Pt2i &pixel, int &row, int &col) {
    return PickCellOfActivity(frame, pixel, true, row, col);
}

bool fdPickInactiveCell(const fdgridframe *frame, const Pt2i &pixel, int &row, int &col) {
    return PickCellOfActivity(frame, pixel, false, row, col);
}

bool fdPickCell(const fdgridframe *frame, const Pt2i &pixel, int &row, int &col) {
    return fdPickActiveCell(frame, pixel, row, col) ||
           (fdInactiveCellsShown && fdPickInactiveCell(frame, pixel, row, col));
}

void fdGridTracePoint(fdGridTracePointRec &trace, const Pt3d &point, int flag) {
    trace.x = point.x;
    trace.y = point.y;
    trace.z = point.z;
    trace.flag = flag;
    trace.next.reset();
    const fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    if (frame->latticeRows >= 3 && frame->latticeCols >= 3)
        fdLatticeCellAtPoint(frame, point.x, point.y, trace.row, trace.col);
}

fdGridTracePointRec *fdGridTraceInsertAfter(fdGridTracePointRec &trace, const Pt3d &point,
                                            int flag) {
    auto inserted = std::make_unique<fdGridTracePointRec>();
    std::unique_ptr<fdGridTracePointRec> rest = std::move(trace.next);
    fdGridTracePoint(*inserted, point, flag);
    inserted->next = std::move(rest);
    trace.next = std::move(inserted);
    return trace.next.get();
}

void fdSplitTraceAtGridLines(const fdgridframe *frame, fdGridTracePointRec &first) {
    const fdgridrecord *grid = frame ? frame->grid : nullptr;
    if (!grid)
        return;
    for (const bool columns : {true, false}) {
        for (const double line : columns ? grid->xcoords : grid->ycoords)
            for (fdGridTracePointRec *a = &first; a->next; a = a->next.get()) {
                const fdGridTracePointRec &b = *a->next;
                const double from = columns ? a->x : a->y;
                const double to = columns ? b.x : b.y;
                if (!(std::min(from, to) < line && line < std::max(from, to)))
                    continue;
                const double along = (to - line) / (to - from);
                const Pt3d at = columns ? Pt3d(line, b.y - along * (b.y - a->y), 0)
                                        : Pt3d(b.x - along * (b.x - a->x), line, 0);
                a = fdGridTraceInsertAfter(*a, at, -1);
            }
    }
    for (fdGridTracePointRec *p = &first; p; p = p->next.get()) {
        if (p->next && frame->latticeRows >= 3)
            fdLatticeCellAtPoint(frame, (p->x + p->next->x) / 2, (p->y + p->next->y) / 2, p->row,
                                 p->col);
        p->z = fdElevationAtPoint(frame, p->x, p->y);
    }
}

namespace {

// The trace of the points, flag 1 each; null for none.
std::unique_ptr<fdGridTracePointRec> TraceOfPoints(const std::vector<Pt3d> &points) {
    if (points.empty())
        return nullptr;
    auto first = std::make_unique<fdGridTracePointRec>();
    fdGridTracePoint(*first, points.front(), 1);
    fdGridTracePointRec *last = first.get();
    for (std::size_t k = 1; k < points.size(); ++k)
        last = fdGridTraceInsertAfter(*last, points[k], 1);
    return first;
}

std::vector<Pt3d> ArcPointsInOrder(const farcrec &arc) {
    std::vector<Pt3d> points = {arc.node[0]->location};
    for (const fpointptrrec *vertex = arc.points; vertex; vertex = vertex->next)
        points.push_back(vertex->fpoint->location);
    points.push_back(arc.node[1]->location);
    return points;
}

} // namespace

void fdDrapeArcOnGrid(const fdgridframe *frame, farcrec *arc, zyl::coveragerec *coverage) {
    zyl::coveragerec *gssha = gssha::EModelControl::GetActiveCoverage();
    coverage = coverage ? coverage : gssha;
    if (!arc || !coverage || coverage != gssha || !arc->node[0] || !arc->node[1])
        return;
    std::unique_ptr<fdGridTracePointRec> trace = TraceOfPoints(ArcPointsInOrder(*arc));
    fdSplitTraceAtGridLines(frame, *trace);
    arc->node[0]->location.z = trace->z;
    fpointptrrec *handled = nullptr;
    const fdGridTracePointRec *p = trace->next.get();
    for (; p && p->next; p = p->next.get()) {
        if (p->flag == 1) {
            handled = handled ? handled->next : arc->points;
            if (handled)
                handled->fpoint->location.z = p->z;
        } else if (fpointrec *vertex =
                       feInsertVertex(coverage, arc, &handled, Pt3d(p->x, p->y, p->z), false)) {
            vertex->location.z = p->z;
        }
    }
    arc->node[1]->location.z = p ? p->z : trace->z;
}

void fdDrapePointsOnGrid(const fdgridframe *frame, std::vector<Pt3d> &points) {
    std::unique_ptr<fdGridTracePointRec> trace = TraceOfPoints(points);
    if (!trace)
        return;
    fdSplitTraceAtGridLines(frame, *trace);
    points.clear();
    for (const fdGridTracePointRec *p = trace.get(); p; p = p->next.get())
        points.emplace_back(p->x, p->y, p->z);
}

void fdWriteArcProfile(const std::vector<Pt3d> &points, farcrec *arc, zyl::coveragerec *coverage) {
    if (!arc || points.size() < 2 || !arc->node[0] || !arc->node[1])
        return;
    arc->node[0]->location = points.front();
    arc->node[1]->location = points.back();
    std::size_t next = 1;
    fpointptrrec *last = nullptr;
    for (fpointptrrec *vertex = arc->points; vertex && next + 1 < points.size();
         vertex = vertex->next, ++next) {
        vertex->fpoint->location = points[next];
        last = vertex;
    }
    for (; next + 1 < points.size(); ++next)
        if (fpointrec *vertex = feInsertVertex(coverage, arc, &last, points[next], false))
            vertex->location.z = points[next].z;
}

void fdSetIndexMapCellId(fdgridframe *frame, int row, int col, int id) {
    fdgridrecord *grid = frame ? frame->grid : nullptr;
    fdcellrec *cell = grid ? fdGetCell(grid, row, col) : nullptr;
    if (!cell || !cell->active)
        return;
    const functionrec *map = frame->activeIndexMap ? frame->activeIndexMap->GetDataSet() : nullptr;
    if (map) {
        auto &records = cell->fnGetSharedObject()->records;
        if (const auto entry = records.find(map->GetNameStd()); entry != records.end())
            entry->second[0] = id;
    }
    int rows = 0;
    int cols = 0;
    fdGetPlanDimensions(grid, rows, cols);
    const std::size_t k = static_cast<std::size_t>((row - 1) * cols + col - 1);
    if (k < frame->values.size())
        frame->values[k] = static_cast<float>(id);
    frame->needsRebuild = true;
    if (map && map->contourOptions) {
        map->contourOptions->datamin =
            std::min(map->contourOptions->datamin, static_cast<double>(id));
        map->contourOptions->datamax =
            std::max(map->contourOptions->datamax, static_cast<double>(id));
    }
}
