#include "shared/datasets/fdgridrecord.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaICoordSys.h"
#include "Shared1/util/EMetadata.h"
#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "shared/general/gen_messages.h"
#include "source/Hydrology/gssha/ECellAtts.h"
#include "source/display/noCellGradients.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridLattice.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Grid numbers count from 1 over the whole run.
int NextGridId() {
    static int counter = 1;
    return counter++;
}

} // namespace

std::shared_ptr<gssha::ECellAtts> fdcellrec::fnGetSharedObject() {
    if (!cellAtts)
        cellAtts = std::make_shared<gssha::ECellAtts>();
    return cellAtts;
}

fdgridrecord::fdgridrecord()
    : id(NextGridId()), metadata(std::make_unique<zyl::EMetadata>()),
      coordsys(std::make_shared<zyl::LaICoordSys>()) {
    treeitem =
        ProjectTree::GetModuleRoot(6)->AddChild(std::make_unique<ETreeItem2DGrid>(this), false);
}

fdgridrecord::~fdgridrecord() {
    ProjectTree::DeleteItemPtr(treeitem);
    treeitem = nullptr;
    cells.clear();
    contours.reset();
    contoursbuilt = false;
    nodes.clear();
    datasetsreset = false;
    haselevfunc = false;
    // The vector datasets are not the grid's to delete.
    fnDeleteAllFunctions(&scalarlist);
    nodeelevs.clear();
    metadata.reset();
    // No pointer to a grid that is gone stays behind.
    if (fdCurrentGrid == this)
        fdCurrentGrid = nullptr;
    for (fdgridframe *frame : fdGridFrameList())
        if (frame->grid == this)
            fdResetGridFrame(frame);
    if (fdgridframe *current = fdSetCurrentGridFrame(nullptr); current->grid == this)
        fdResetGridFrame(current);
}

bool fdgridrecord::GetExtents(Pt3d &min, Pt3d &max) {
    min = Pt3d(xmin, ymin, 0);
    max = Pt3d(xmax, ymax, 0);
    return true;
}

bool fdgridrecord::GetBoundingPoly(std::vector<std::vector<Pt3d>> &loops) {
    return GetBoundary(loops);
}

bool fdgridrecord::GetBoundary(std::vector<std::vector<Pt3d>> &loops) {
    loops.clear();
    loops.push_back(
        {Pt3d(xmin, ymin, 0), Pt3d(xmax, ymin, 0), Pt3d(xmax, ymax, 0), Pt3d(xmin, ymax, 0)});
    return true;
}

double fdgridrecord::GetCellArea() const {
    return ((ymax - ymin) / ncellsy) * ((xmax - xmin) / ncellsx);
}

bool fdgridrecord::SetVisible(bool show, bool updateTree) {
    visible = show;
    if (treeitem && updateTree)
        treeitem->SetChecked(show ? 1 : 0, true, true);
    return visible;
}

fdnoderec *fdgridrecord::fdNewNode(std::unique_ptr<fdnoderec> &out) {
    out = std::make_unique<fdnoderec>();
    // Deliberate: a grid rebuilt node by node starts without datasets.
    if (haselevfunc) {
        haselevfunc = false;
        fnDeleteAllFunctions(&scalarlist);
        datasetsreset = true;
    }
    return out.get();
}

void fdgridrecord::fdAllocateRecords(int cellCount, int nodeCount) {
    cells.clear();
    nodes.clear();
    m_cellBlock.clear();
    m_nodeBlock.clear();
    try {
        m_cellBlock.resize(static_cast<std::size_t>(std::max(cellCount, 0)));
        m_nodeBlock.resize(static_cast<std::size_t>(std::max(nodeCount, 0)));
        cells.reserve(m_cellBlock.size());
        nodes.reserve(m_nodeBlock.size());
    } catch (const std::bad_alloc &) {
        m_cellBlock = {};
        m_nodeBlock = {};
        throw;
    }
    for (fdcellrec &cell : m_cellBlock)
        cells.push_back(&cell);
    for (fdnoderec &node : m_nodeBlock)
        nodes.push_back(&node);
}

bool fdgridrecord::CheckDisplayProjection() const {
    const zyl::LaCoordinateSystem *system = coordsys ? coordsys->CoordSys() : nullptr;
    if (!system || !zyl::LaCoordinateSystem(*system).IsGlobalProjection())
        return false;
    gnShowMessage(gnMessageError,
                  "The 2D Grid has a projection. That projection determines the display "
                  "projection. You must change the 2D Grid projection in order to change the "
                  "display projection.",
                  false);
    return true;
}

void fdGetNumCellsAndNodes(const fdgridrecord *grid, int &cells, int &nodes) {
    cells = nodes = 0;
    if (!grid)
        return;
    const int first = fdCellsAlongAxis(grid, grid->iaxis);
    const int second = fdCellsAlongAxis(grid, grid->jaxis);
    cells = first * second;
    nodes = (first + 1) * (second + 1);
}

namespace {

// The grid's values per step: one per cell (cell-centred) or per node.
int GridValueCount(const fdgridrecord &grid, int &cells) {
    int nodes = 0;
    fdGetNumCellsAndNodes(&grid, cells, nodes);
    return grid.type == 1 ? cells : nodes;
}

// A new 2-D grid dataset file for the dataset; none after an error naming the
// routine.
std::FILE *InitializeGridDatasetFile(const functionrec &dataset, const char *routine) {
    std::FILE *file = fnInitializeBinaryFile(3000, 4, dataset.path);
    if (!file)
        gnShowMessage(gnMessageError,
                      std::string("Error in fnInitializeBinaryFile called from ") + routine + ".",
                      false);
    return file;
}

} // namespace

void noBuildGridNodeElevationFunction(fdgridrecord *grid, int kind) {
    if (!grid)
        return;
    FunctionList &list = grid->scalarlist;
    functionrec *dataset = list.GetDisplayedFunction();
    if (dataset) {
        dataset->ResetBinaryFile();
    } else {
        dataset = fnNewFunction(&list, 109, grid->treeitem, 0);
        if (!dataset)
            return;
        dataset->SetName("default");
        list.SetDisplayedFunction(list.GetHead());
    }
    int cells = 0;
    const int count = GridValueCount(*grid, cells);
    int nodes = 0;
    fdGetNumCellsAndNodes(grid, cells, nodes);
    grid->nodeelevs.clear();
    std::FILE *file = InitializeGridDatasetFile(*dataset, "noBuildGridNodeElevationFunction");
    if (!file) {
        fnDeleteFunction(&list, dataset);
        return;
    }
    std::vector<float> values;
    try {
        values.assign(static_cast<std::size_t>(count), static_cast<float>(grid->defaultelev));
        if (kind == 6)
            grid->nodeelevs.assign(static_cast<std::size_t>(nodes), grid->defaultelev);
    } catch (const std::bad_alloc &) {
        std::fclose(file);
        gnReportOutOfMemory("noBuildGridNodeElevationFunction");
        return;
    }
    fnWriteDataSetInfoToBinaryFile(count, cells, grid->id, dataset->GetNameStd(), file);
    dataset->SetMax(grid->defaultelev);
    dataset->SetMin(grid->defaultelev);
    timesteprec *step = fniNewFunctionTimeStep(dataset);
    if (step) {
        step->time = 0;
        step->min = step->max = grid->defaultelev;
        step->offset =
            fnWriteScalarTimeStepToBinaryFile(count, cells, nullptr, values.data(), 0, file);
        dataset->SetActiveTimeStepIndex(0);
    }
    cnUpdateContourIntervals(dataset->contourOptions.get());
    gnReportNoSpaceLeft(file);
    std::fclose(file);
    grid->haselevfunc = true;
    list.SetDisplayedFunction(dataset);
    if (!list.GetActiveFunction())
        list.SetActiveFunction(dataset);
}

namespace {

bool HasPlanCells(const fdgridrecord *grid) {
    int first = 0;
    int second = 0;
    fdGetPlanDimensions(grid, first, second);
    return grid && !grid->cells.empty() && first > 0 && second > 0;
}

// Every active node takes the value interpolated from the cells around it.
template <class Store>
void InterpolateActiveNodes(const fdgridrecord &grid, const float *values, int nodes, Store store) {
    for (int n = 1; n <= std::min(nodes, static_cast<int>(grid.nodes.size())); ++n) {
        double value = 0;
        if (grid.nodes[n - 1]->active &&
            noInterpolateNodeValue(&grid, fdGetNodeLocation(&grid, n), n, values, value))
            store(n, value);
    }
}

} // namespace

bool noBuildEditedPlaneGridNodeFunction() {
    fdgridrecord *grid = fdCurrentGrid;
    if (!grid)
        return false;
    int cells = 0;
    const int count = GridValueCount(*grid, cells);
    const functionrec *displayed = grid->scalarlist.GetDisplayedFunction();
    std::string name = "edited_" + (displayed ? displayed->GetNameStd() : std::string());
    bool cancelled = false;
    zyl::AskForText("New Dataset Name", "New dataset name", name, cancelled);
    if (cancelled)
        return true;
    functionrec *dataset = fnNewFunction(&grid->scalarlist, 109, grid->treeitem, 0);
    if (!dataset)
        return false;
    dataset->SetName(name);
    std::FILE *file = InitializeGridDatasetFile(*dataset, "noBuildEditedPlaneGridNodeFunction");
    if (!file)
        return false;
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    fnWriteDataSetInfoToBinaryFile(count, cells, grid->id, name, file);
    timesteprec *step = fniNewFunctionTimeStep(dataset);
    if (step) {
        step->time = 0;
        step->max = -DBL_MAX;
        step->min = DBL_MAX;
        const bool plan = std::abs(grid->iaxis) + std::abs(grid->jaxis) == 3;
        for (int n = 1; n <= count; ++n) {
            const Pt3d at = grid->type == 1 ? fdGetCellCenter(grid, n) : fdGetNodeLocation(grid, n);
            values[n - 1] = plan ? static_cast<float>(at.z) : 0.0f;
            step->max = std::max(step->max, static_cast<double>(values[n - 1]));
            step->min = std::min(step->min, static_cast<double>(values[n - 1]));
        }
        step->offset =
            fnWriteScalarTimeStepToBinaryFile(count, cells, nullptr, values.data(), 0, file);
        dataset->SetActiveTimeStepIndex(0);
    }
    gnReportNoSpaceLeft(file);
    std::fclose(file);
    grid->scalarlist.SetActiveFunction(dataset);
    grid->scalarlist.SetDisplayedFunction(dataset);
    fnActiveFunctionChanged(0, 6, nullptr, nullptr);
    return false;
}

void noUpdateGridNodeElevations(functionrec *dataset) {
    fdgridrecord *grid = fdCurrentGrid;
    if (!HasPlanCells(grid))
        return;
    int cells = 0;
    const int count = GridValueCount(*grid, cells);
    int nodes = 0;
    fdGetNumCellsAndNodes(grid, cells, nodes);
    std::unique_ptr<unsigned char[]> flags;
    const std::unique_ptr<float[]> values =
        fnReadStepValues(dataset, dataset ? dataset->activeStep : nullptr, count, cells, &flags);
    if (!values)
        return;
    if (grid->type == 1) {
        // The active dataset's gradients stay as they were.
        const bool other = dataset != grid->scalarlist.GetActiveFunction();
        if (other)
            noSaveCellGradients(cells);
        noComputeCellGradients(grid, values.get());
        if (static_cast<int>(grid->nodeelevs.size()) < nodes)
            grid->nodeelevs.resize(static_cast<std::size_t>(nodes), grid->defaultelev);
        InterpolateActiveNodes(*grid, values.get(), nodes,
                               [grid](int n, double value) { grid->nodeelevs[n - 1] = value; });
        if (other)
            noRestoreCellGradients();
    } else {
        grid->nodeelevs.assign(values.get(), values.get() + count);
    }
    grid->contours.reset();
}

void noUpdateGridCellsAndNodes() {
    fdgridrecord *grid = fdCurrentGrid;
    functionrec *dataset = grid ? grid->scalarlist.GetActiveFunction() : nullptr;
    if (!dataset || !HasPlanCells(grid))
        return;
    int cells = 0;
    const int count = GridValueCount(*grid, cells);
    int nodes = 0;
    fdGetNumCellsAndNodes(grid, cells, nodes);
    std::unique_ptr<unsigned char[]> flags;
    std::unique_ptr<float[]> read;
    const float *values = grid->scalarlist.overrideValues;
    if (!values) {
        read = fnReadStepValues(dataset, dataset->activeStep, count, cells, &flags);
        if (!read)
            return;
        values = read.get();
    }
    const int flagged = std::min(cells, static_cast<int>(grid->cells.size()));
    if (flags)
        for (int i = 0; i < flagged; ++i)
            grid->cells[i]->active = flags[i] != 0;
    if (grid->type == 1) {
        noComputeCellGradients(grid, values);
        InterpolateActiveNodes(*grid, values, nodes, [grid](int n, double value) {
            grid->nodes[n - 1]->value = static_cast<float>(value);
        });
    } else {
        for (int n = 1; n <= std::min(nodes, static_cast<int>(grid->nodes.size())); ++n) {
            fdnoderec &node = *grid->nodes[n - 1];
            for (const int cell : fdGetNodeCells(grid, n))
                if (cell <= flagged && grid->cells[cell - 1]->active)
                    node.active = true;
            node.value = values[n - 1];
        }
    }
    if (!flags && read)
        fnUpdateGridStepRange(values, 6);
}
