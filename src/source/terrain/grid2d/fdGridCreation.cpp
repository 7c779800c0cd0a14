#include "source/terrain/grid2d/fdGridCreation.h"

#include "Shared1/util/ZYexception.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridActivity.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridLattice.h"
#include "source/terrain/grid2d/fdGridParams.h"
#include "source/terrain/grid2d/fdGridSpacing.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "zydf/ZfGrids.h"
#include "zydf/ZyWrapBlocks.h"
#include "zydf/ZyWrapGeometry.h"
#include "zydf/ZyWrapProperties.h"

#include <cstdlib>
#include <new>

namespace {

bool HasAxisOfMagnitude(const fdgridparams &params, int magnitude) {
    return std::abs(params.iAxis) == magnitude || std::abs(params.jAxis) == magnitude;
}

// The edges of one axis from the spacing mode; the count of cells follows
// the base-size spacing.
void ComputeAxisEdges(double begin, double end, int sizeMode, double base, double bias,
                      double limit, int &count, std::vector<double> &edges) {
    if (sizeMode == 1) {
        count = fdiGetCellSteps(end - begin, base, bias, limit, edges) - 1;
        for (double &edge : edges)
            edge += begin;
    } else {
        fdiGetCellStepsViaNumcells(end - begin, begin, bias, count, edges);
    }
}

// Whether the given edges are not evenly spaced, so that the lattice must
// place each cell by its own size.
bool EdgesAreUneven(const std::vector<double> &edges) {
    if (edges.size() < 3)
        return false;
    const double first = edges[1] - edges[0];
    for (std::size_t k = 2; k < edges.size(); ++k)
        if (std::abs((edges[k] - edges[k - 1]) - first) > 1e-9 * std::max(1.0, std::abs(first)))
            return true;
    return false;
}

// The activity byte of record `id`; bytes past a short string count as
// active.
bool ActivityOf(const std::vector<unsigned char> &activity, int id) {
    return static_cast<std::size_t>(id) > activity.size() || activity[id - 1] != 0;
}

// A mesh-centred grid's nodes marked inactive take their cells with them.
void ApplyNodeActivity(fdgridrecord &grid) {
    fdgridrecord *const previous = fdCurrentGrid;
    fdCurrentGrid = &grid;
    for (fdnoderec *node : grid.nodes)
        if (node->inactivemark) {
            node->active = false;
            fdInactivateNodeCells(node->id);
        }
    for (fdnoderec *node : grid.nodes)
        if (node->inactivemark) {
            fdInactivateNodesWithoutActiveCells(node->id);
            node->inactivemark = false;
        }
    fdCurrentGrid = previous;
}

} // namespace

std::function<void()> &fdGsshaModelChangedHook() {
    static std::function<void()> hook;
    return hook;
}

std::unique_ptr<fdgridrecord> fdCreateGrid(fdgridparams &params,
                                           const std::vector<unsigned char> &activity) {
    auto grid = std::make_unique<fdgridrecord>();
    grid->type = params.gridType;
    grid->iaxis = params.iAxis;
    grid->jaxis = params.jAxis;
    grid->kaxis = params.kAxis;
    grid->defaultelev = params.planeValue;
    const bool hasX = HasAxisOfMagnitude(params, 1);
    const bool hasY = HasAxisOfMagnitude(params, 2);
    grid->xmin = hasX ? params.xBegin : params.planeValue;
    grid->xmax = hasX ? params.xEnd : params.planeValue;
    grid->ymin = hasY ? params.yBegin : params.planeValue;
    grid->ymax = hasY ? params.yEnd : params.planeValue;
    if (!params.xSteps.empty() || !params.ySteps.empty() || !params.zSteps.empty()) {
        // Given edges must match the counts they are read with.
        if ((hasX && static_cast<int>(params.xSteps.size()) != params.numCellsX + 1) ||
            (hasY && static_cast<int>(params.ySteps.size()) != params.numCellsY + 1))
            return nullptr;
        grid->xcoords = params.xSteps;
        grid->ycoords = params.ySteps;
        grid->zcoords = params.zSteps;
        grid->variablespacing = EdgesAreUneven(grid->xcoords) || EdgesAreUneven(grid->ycoords);
    } else {
        if (hasX)
            ComputeAxisEdges(params.xBegin, params.xEnd, params.xSizeMode, params.baseSizeX,
                             params.biasX, params.limitSizeX, params.numCellsX, grid->xcoords);
        if (hasY)
            ComputeAxisEdges(params.yBegin, params.yEnd, params.ySizeMode, params.baseSizeY,
                             params.biasY, params.limitSizeY, params.numCellsY, grid->ycoords);
        grid->variablespacing = EdgesAreUneven(grid->xcoords) || EdgesAreUneven(grid->ycoords);
    }
    if (!grid->xcoords.empty() && !grid->ycoords.empty()) {
        grid->ncellsx = hasX ? params.numCellsX : 0;
        grid->ncellsy = hasY ? params.numCellsY : 0;
    }
    int rows = 0;
    int cols = 0;
    fdGetPlanDimensions(grid.get(), rows, cols);
    int cellCount = 0;
    int nodeCount = 0;
    fdGetNumCellsAndNodes(grid.get(), cellCount, nodeCount);
    try {
        grid->fdAllocateRecords(cellCount, nodeCount);
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("fdCreateGrid");
        return nullptr;
    }
    const bool meshActivity = !activity.empty() && grid->type == 0;
    const bool cellActivity = !activity.empty() && grid->type == 1;
    for (int i = 1; i <= rows + 1; ++i)
        for (int j = 1; j <= cols + 1; ++j) {
            const int id = fdNodeIndex(grid.get(), i, j, grid->jaxis);
            fdnoderec &node = *grid->nodes[id - 1];
            node.id = id;
            node.i = static_cast<std::int16_t>(i);
            node.j = static_cast<std::int16_t>(j);
            node.value = static_cast<float>(params.planeValue);
            if (meshActivity) {
                node.active = ActivityOf(activity, id);
                node.inactivemark = !node.active;
            }
        }
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            const int id = fdCellIndex(grid.get(), i, j, grid->jaxis);
            fdcellrec &cell = *grid->cells[id - 1];
            cell.id = id;
            cell.i = static_cast<std::int16_t>(i);
            cell.j = static_cast<std::int16_t>(j);
            cell.k = 1;
            cell.value = static_cast<float>(params.planeValue);
            if (cellActivity)
                cell.active = ActivityOf(activity, id);
        }
    grid->scalarlist.SetActiveFunction(nullptr);
    noBuildGridNodeElevationFunction(grid.get(), 6);
    grid->datasetsreset = false;
    if (meshActivity)
        ApplyNodeActivity(*grid);
    fdAttachGridFrame(fdSetCurrentGridFrame(nullptr), grid.get(), grid->ncellsy);
    return grid;
}

bool fdCreateActiveGrid(fdgridparams &params) {
    daDelete2DGrid();
    if (!fdSetActiveGrid(fdCreateGrid(params, {})))
        return false;
    fdActivateAfterCreate(params);
    for (const int flag : {95, 96, 98})
        dpSetDisplayFlag(flag, true);
    RequestGraphicsRefresh();
    SetProjectModifiedFlag(1, true);
    return true;
}

void fdActivateAfterCreate(fdgridparams &params) {
    if (params.source == 0 && !params.boundaryPolygons.empty()) {
        fdInactivateAll();
        if (params.forGssha && fdGsshaModelChangedHook())
            fdGsshaModelChangedHook()();
        fdActivateInsideWatershed(&params.boundaryPolygons);
    }
    const auto dem = zyl::dem::GetActiveDem();
    const auto &askYesNo = gnGetMessageHooks().askYesNo;
    if (params.forGssha && dem && askYesNo && askYesNo("Delete existing background DEM?", false)) {
        seClearAllSelections(false);
        zyl::dem::DeleteDem(dem->GetId());
    }
}

bool fdReadGridFromDataFile(zf_hid_t group, bool gsshaForm) {
    if (fdgridrecord *existing = fdGetActiveGrid(); existing && !existing->cells.empty()) {
        const auto &askOkCancel = gnGetMessageHooks().askOkCancel;
        if (askOkCancel &&
            !askOkCancel("Only one 2D grid can be displayed; delete existing grid?", true))
            return true;
        daDelete2DGrid();
    }
    fdgridparams params;
    fdAskGridForGssha(params, 0, false, false);
    params.xBegin = params.yBegin = params.zBegin = params.xEnd = params.yEnd = params.zEnd = 0;
    params.numCellsX = params.numCellsY = params.numCellsZ = 0;
    params.baseSizeX = params.baseSizeY = params.baseSizeZ = 0;
    params.limitSizeX = params.limitSizeY = params.limitSizeZ = 0;
    params.xSizeMode = params.ySizeMode = 0;
    params.planeValue = 0;
    params.biasX = params.biasY = params.biasZ = 1.0;
    std::vector<unsigned char> activity;
    try {
        bool defined = false;
        zwGridOriginDefined(group, &defined);
        if (defined) {
            double x = 0, y = 0, z = 0;
            zwGetGridOrigin(group, &x, &y, &z);
            params.xBegin = x;
            (gsshaForm ? params.yEnd : params.yBegin) = y;
        }
        // A file without an orientation has the default one.
        int handedness = 0;
        zfGetGridOrientation(group, &handedness);
        int corner = 4;
        if (zwGridCompOriginDefined(group, &defined) >= 0 && defined)
            zwGetGridCompOrigin(group, &corner);
        int direction = -2;
        if (zwGridDirectionDefined(group, &defined) >= 0 && defined)
            zwGetGridDirection(group, &direction);
        fdSetOrientationFromCodes(handedness, direction, params);
        int numI = 0;
        int numJ = 0;
        zwGetGridNumI(group, &numI);
        zwGetGridNumJ(group, &numJ);
        if (numI < 1 || numJ < 1)
            return false;
        const bool iAlongX = std::abs(params.iAxis) == 1;
        params.numCellsX = iAlongX ? numI : numJ;
        params.numCellsY = iAlongX ? numJ : numI;
        std::vector<double> coordsI(static_cast<std::size_t>(numI) + 1);
        std::vector<double> coordsJ(static_cast<std::size_t>(numJ) + 1);
        if (gsshaForm) {
            zwReadGridCoordsI(group, numI, coordsI.data() + 1);
            zwReadGridCoordsJ(group, numJ, coordsJ.data() + 1);
            params.xEnd = params.xBegin + coordsJ[numJ];
            params.yBegin = params.yEnd - coordsI[numI];
            coordsJ[0] = params.xBegin;
            coordsI[0] = params.yBegin;
            for (int k = 1; k <= numJ; ++k)
                coordsJ[k] += params.xBegin;
            for (int k = 1; k <= numI; ++k)
                coordsI[k] += params.yBegin;
        } else {
            zwReadGridCoordsI(group, numI + 1, coordsI.data());
            zwReadGridCoordsJ(group, numJ + 1, coordsJ.data());
            params.xEnd = iAlongX ? coordsI[numI] : coordsJ[numJ];
            params.yEnd = iAlongX ? coordsJ[numJ] : coordsI[numI];
        }
        // The file's own edges, so that an uneven spacing survives the next
        // save.
        params.xSteps = iAlongX ? coordsI : coordsJ;
        params.ySteps = iAlongX ? coordsJ : coordsI;
        bool hasActivity = false;
        zwPropertyExists(group, "Activity", &hasActivity);
        if (hasActivity)
            zwReadPropertyByteVector(group, "Activity", activity);
    } catch (const zyl::ZYFileError &) {
        return false;
    }
    daDelete2DGrid();
    // Grids are made with the counts read; an activity of another length
    // belongs to another grid.
    const int cells = params.numCellsX * params.numCellsY;
    const int nodes = (params.numCellsX + 1) * (params.numCellsY + 1);
    if (!activity.empty() &&
        static_cast<int>(activity.size()) != (params.gridType == 1 ? cells : nodes))
        return false;
    // The grid's datasets stay in the file until a dataset reader takes them.
    return fdSetActiveGrid(fdCreateGrid(params, activity)) != nullptr;
}
