#include "source/terrain/grid2d/fdGridActivity.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gnProgressBar.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/Main/vwEnterPolygon.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/sePolygonSelection.h"
#include "source/terrain/grid2d/fdGridArcCells.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridLattice.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "zylng/geometry/gmPointInPolygon.h"

namespace {

int ActivityNodeCount(const fdgridrecord &grid) {
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(&grid, cells, nodes);
    return std::min(nodes, static_cast<int>(grid.nodes.size()));
}

int ActivityCellCount(const fdgridrecord &grid) {
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(&grid, cells, nodes);
    return std::min(cells, static_cast<int>(grid.cells.size()));
}

bool ActivityNodeHasActiveCell(const fdgridrecord &grid, int node) {
    for (const int cell : fdGetNodeCells(&grid, node))
        if (grid.cells[cell - 1]->active)
            return true;
    return false;
}

} // namespace

std::function<void(fdgridrecord *)> &fdBackgroundInterpolationHook() {
    static std::function<void(fdgridrecord *)> hook;
    return hook;
}

void fdInactivateAll() {
    fdgridrecord *grid = fdCurrentGrid;
    if (!grid)
        return;
    if (grid->type == 1)
        for (fdcellrec *cell : grid->cells)
            cell->active = false;
    else
        for (fdnoderec *node : grid->nodes)
            node->active = false;
}

void fdInactivateNodeCells(int node) {
    fdgridrecord *grid = fdCurrentGrid;
    if (!grid)
        return;
    for (const int cell : fdGetNodeCells(grid, node))
        grid->cells[cell - 1]->active = false;
}

void fdActivateCellsOfNode(int node) {
    fdgridrecord *grid = fdCurrentGrid;
    if (!grid)
        return;
    for (const int cell : fdGetNodeCells(grid, node)) {
        bool cornersActive = true;
        for (const int corner : fdGetCellCornerNodes(grid, cell))
            cornersActive = cornersActive && grid->nodes.at(corner - 1)->active;
        if (cornersActive)
            grid->cells[cell - 1]->active = true;
    }
}

void fdInactivateNodesWithoutActiveCells(int node) {
    fdgridrecord *grid = fdCurrentGrid;
    if (!grid)
        return;
    for (const int cell : fdGetNodeCells(grid, node))
        for (const int corner : fdGetCellCornerNodes(grid, cell))
            if (!ActivityNodeHasActiveCell(*grid, corner))
                grid->nodes.at(corner - 1)->active = false;
}

void fdActivateInsidePolygon(const std::vector<Pt3d> &polygon) {
    fdgridrecord *grid = fdCurrentGrid;
    if (!grid || polygon.empty())
        return;
    if (grid->type == 1) {
        for (int cell = 1; cell <= ActivityCellCount(*grid); ++cell)
            grid->cells[cell - 1]->active =
                gmPointInPolygon2D(polygon, fdGetCellCenter(grid, cell)) == 1;
    } else {
        for (int node = 1; node <= ActivityNodeCount(*grid); ++node) {
            const bool inside = gmPointInPolygon2D(polygon, fdGetNodeLocation(grid, node)) == 1;
            grid->nodes[node - 1]->active = inside;
            if (inside)
                fdActivateCellsOfNode(node);
            else
                fdInactivateNodeCells(node);
        }
    }
    fdRefreshActivityLattice();
}

void fdActivateInsideBoundary(const fpolyrec *polygon) {
    fdgridrecord *grid = fdCurrentGrid;
    if (!grid || !polygon)
        return;
    PolygonLoops loops;
    polygon->GetLoopPoints(loops, false);
    const bool cellCentred = grid->type == 1;
    const int count = cellCentred ? ActivityCellCount(*grid) : ActivityNodeCount(*grid);
    {
        gnProgressBar progress;
        progress.Begin(cellCentred ? "Activating cells inside watershed boundary..."
                                   : "Activating nodes inside watershed boundary...",
                       0.01);
        for (int id = 1; id <= count; ++id) {
            progress.Update(static_cast<double>(id - 1) / count);
            const Pt3d at = cellCentred ? fdGetCellCenter(grid, id) : fdGetNodeLocation(grid, id);
            bool qualifies = gmPointInPolygon2D(loops.outer.locations, at) != -1;
            for (const LoopPoints &hole : loops.inner)
                qualifies = qualifies && gmPointInPolygon2D(hole.locations, at) == -1;
            if (!qualifies)
                continue;
            if (cellCentred) {
                grid->cells[id - 1]->active = true;
            } else {
                grid->nodes[id - 1]->active = true;
                fdActivateCellsOfNode(id);
            }
        }
    }
    fdRefreshActivityLattice();
}

void fdActivateStreamCells() {
    std::vector<fdcellrec *> cells;
    if (fdGetArcCells(cells, feGetActiveCoverage(), true))
        for (fdcellrec *cell : cells)
            cell->active = true;
    fdRefreshActivityLattice();
}

void fdActivateInsideWatershed(const std::vector<fpolyrec *> *polygons) {
    std::vector<fpolyrec *> selected;
    if (polygons && !polygons->empty()) {
        for (const fpolyrec *polygon : *polygons)
            fdActivateInsideBoundary(polygon);
    } else if (seGetSelectedPolygons(selected, feGetActiveCoverage()) > 0) {
        for (const fpolyrec *polygon : selected)
            fdActivateInsideBoundary(polygon);
    } else {
        seClearAllSelections(false);
        std::vector<Pt2i> window;
        if (!vwEnterPolygon(window))
            return;
        std::vector<Pt3d> entered;
        for (const Pt2i &point : window) {
            Pt3d world;
            vwIsPointHidden(point, world);
            entered.push_back(world);
        }
        if (!entered.empty()) {
            entered.push_back(entered.front());
            fdActivateInsidePolygon(entered);
        }
    }
    fdActivateStreamCells();
    if (fdBackgroundInterpolationHook())
        fdBackgroundInterpolationHook()(fdCurrentGrid);
    dpSetDisplayFlag(98, true);
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}

void fdRefreshActivityLattice() { fdReinitLattice(fdSetCurrentGridFrame(nullptr), fdCurrentGrid); }
