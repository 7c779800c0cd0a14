#include "source/terrain/grid2d/fdGridElevations.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/general/gen_messages.h"
#include "source/Feature/CoverageAttFunctions.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayFlags.h"
#include "source/scatter/inInterpolation.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdGridArcCells.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridLattice.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/trianglelist.h"
#include "zylng/interpolate/NodalFunc.h"
#include "zylng/interpolate/TriSearch.h"

#include <algorithm>
#include <cfloat>
#include <fstream>
#include <iomanip>

namespace {

constexpr int kGridElevationsDisplayFlag = 50;

// The displayed dataset's values at its active step, one per cell; empty
// without one.
std::vector<float> DisplayedCellValues(const fdgridrecord &grid, int cells) {
    const functionrec *displayed = grid.scalarlist.GetDisplayedFunction();
    if (!displayed)
        return {};
    const std::unique_ptr<float[]> values =
        fnReadStepValues(displayed, displayed->activeStep, cells, cells, nullptr);
    return values ? std::vector<float>(values.get(), values.get() + cells) : std::vector<float>();
}

// A new dataset of one value per cell centre: inactive cells hold 0, and
// with `selectedOnly` unselected cells keep their existing values. It becomes
// active (and displayed when asked) and the grid's lattice shows it.
template <class ValueAtCentre>
functionrec *MakeCellCentreDataset(fdgridrecord &grid, bool selectedOnly, const std::string &name,
                                   const std::vector<float> &existing, bool displayed,
                                   ValueAtCentre valueAtCentre) {
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(&grid, cells, nodes);
    cells = std::min(cells, static_cast<int>(grid.cells.size()));
    std::vector<float> values(static_cast<std::size_t>(cells), 0.0f);
    std::vector<unsigned char> activity(static_cast<std::size_t>(cells), 0);
    float low = FLT_MAX;
    float high = -FLT_MAX;
    for (int id = 1; id <= cells; ++id) {
        const fdcellrec &cell = *grid.cells[id - 1];
        activity[id - 1] = cell.active ? 1 : 0;
        if (!cell.active)
            continue;
        float value = 0;
        if (selectedOnly && !cell.selected)
            value = static_cast<std::size_t>(id) <= existing.size() ? existing[id - 1] : 0.0f;
        else
            value =
                static_cast<float>(valueAtCentre(fdGetCellCenterFromEdges(&grid, cell.i, cell.j)));
        values[id - 1] = value;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    if (low > high)
        low = high = 0;
    functionrec *dataset =
        fnNewFunctionToScalarList(&grid.scalarlist, 6, name, values.data(), cells, cells, low, high,
                                  activity.data(), grid.treeitem, 109);
    if (!dataset)
        return nullptr;
    grid.scalarlist.SetActiveFunction(dataset);
    if (displayed)
        grid.scalarlist.SetDisplayedFunction(dataset);
    fdgridrecord *const previous = fdCurrentGrid;
    fdCurrentGrid = &grid;
    noUpdateGridCellsAndNodes();
    fdCurrentGrid = previous;
    fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    fdUpdateGridDisplayData(frame, &grid);
    fdUpdateElevationLattice(frame, &grid);
    dpSetDisplayFlag(kGridElevationsDisplayFlag, true);
    return dataset;
}

// The arc's points with their elevations: node, vertices, node.
std::vector<Pt3d> ArcPointsWithElevations(const farcrec &arc) {
    std::vector<Pt3d> points;
    int count = 0;
    feGetArcPoints(&arc, points, &count);
    return points;
}

} // namespace

std::function<double(const farcrec &)> &fdArcOffsetHook() {
    static std::function<double(const farcrec &)> hook;
    return hook;
}

bool fdInterpolateDemElevations(fdgridrecord *grid, bool selectedOnly) {
    const auto dem = zyl::dem::GetActiveDem();
    if (!grid || !dem)
        return false;
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(grid, cells, nodes);
    const std::vector<float> existing = DisplayedCellValues(*grid, cells);
    return MakeCellCentreDataset(
               *grid, selectedOnly, "DEM Elevations", existing, true, [&dem](const Pt3d &centre) {
                   zyl::dem::DemCellHit hit = dem->CellAt(centre.x, centre.y);
                   if (hit.noData)
                       hit = dem->CellAtEdgePoint(centre.x, centre.y).cell;
                   return hit.noData ? 0.0
                                     : dem->CellCornerValues(hit.col, hit.row, centre.x, centre.y);
               }) != nullptr;
}

bool fdInterpolateTinElevations(fdgridrecord *grid, bool selectedOnly, bool replace) {
    const tinrecord *tin = tnGetActiveTin();
    if (!grid || !tin || !tin->vertices.head)
        return false;
    // Natural neighbours with quadratic nodal functions fitted to each
    // point's neighbours.
    const auto search = inNaturalNeighbourSearch(tin->vertices, tin->triangles, zyl::Quadratic);
    std::string name = "TIN Elevations";
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(grid, cells, nodes);
    std::vector<float> existing;
    functionrec *displayed = grid->scalarlist.GetDisplayedFunction();
    if (replace && displayed) {
        name = displayed->GetNameStd();
        existing = DisplayedCellValues(*grid, cells);
        fnDeleteFunction(&grid->scalarlist, displayed);
    }
    const bool made =
        MakeCellCentreDataset(*grid, selectedOnly, name, existing, replace,
                              [&search](const Pt3d &centre) {
                                  return static_cast<double>(search->InterpToPt(centre));
                              }) != nullptr;
    if (made)
        fnActiveFunctionChanged(0, 6, nullptr, nullptr);
    return made;
}

bool fdSetArcValuesToCells(fdgridrecord *grid, const farcrec *arc, double offset) {
    if (!grid || !arc)
        return false;
    const std::vector<Pt3d> points = ArcPointsWithElevations(*arc);
    fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    bool set = false;
    std::vector<fdcellrec *> cells;
    std::vector<double> lengths;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const Pt3d &from = points[k - 1];
        const Pt3d &to = points[k];
        fdGetSegmentCells(grid, from, to, cells, lengths);
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        double before = 0;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const double along = before + lengths[c] / 2;
            const double z =
                length > 0 ? from.z + (to.z - from.z) * along / length : (from.z + to.z) / 2;
            const double value = z + offset;
            cells[c]->value = static_cast<float>(value);
            fdSetCellValue(frame, value, cells[c]->i, cells[c]->j);
            before += lengths[c];
            set = true;
        }
    }
    return set;
}

namespace {

// The displayed dataset made active for the arc edits; after them the
// lattice recomputes what they touched.
void BeginArcElevationEdits(fdgridrecord &grid) {
    grid.scalarlist.SetActiveFunction(grid.scalarlist.GetDisplayedFunction());
    fnActiveFunctionChanged(0, 6, nullptr, nullptr);
}

void EndArcElevationEdits(fdgridrecord &grid) {
    // The range is that of the 2-D grid for the moment, whatever module is on.
    fdgridrecord *const previous = fdCurrentGrid;
    const std::function<int()> module = frameCurrentModuleHook();
    fdCurrentGrid = &grid;
    frameCurrentModuleHook() = [] { return 6; };
    fnSetTimeRangeOfActive(0);
    frameCurrentModuleHook() = module;
    fdCurrentGrid = previous;
    fdUpdateDirtyLattice(fdSetCurrentGridFrame(nullptr));
    dpSetDisplayFlag(kGridElevationsDisplayFlag, true);
}

} // namespace

void fdInterpolateStreamArcElevations(fdgridrecord *grid, zyl::coveragerec *coverage) {
    if (!grid || !coverage)
        return;
    BeginArcElevationEdits(*grid);
    bool set = false;
    for (const farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        if (feIsChannelArc(arc))
            set =
                fdSetArcValuesToCells(grid, arc, fdArcOffsetHook() ? fdArcOffsetHook()(*arc) : 0) ||
                set;
    if (set)
        EndArcElevationEdits(*grid);
}

void fdInterpolateArcElevations(fdgridrecord *grid, const farcrec *arc, bool writeFile) {
    if (!grid)
        return;
    BeginArcElevationEdits(*grid);
    const bool set = fdSetArcValuesToCells(grid, arc, 0);
    if (writeFile)
        fdWriteArcCellsFile(grid, arc);
    if (set)
        EndArcElevationEdits(*grid);
}

void fdGetArcCellLengths(const fdgridrecord *grid, const std::vector<const farcrec *> &arcs,
                         std::vector<fdcellrec *> &cells, std::map<int, double> &lengths) {
    cells.clear();
    lengths.clear();
    std::vector<fdcellrec *> distinct;
    auto join = [&distinct](fdcellrec *cell) {
        if (cell && std::find(distinct.begin(), distinct.end(), cell) == distinct.end())
            distinct.push_back(cell);
    };
    std::vector<fdcellrec *> crossed;
    std::vector<double> pieces;
    for (std::size_t a = 0; a < arcs.size(); ++a) {
        const std::vector<Pt3d> points = ArcPointsWithElevations(*arcs[a]);
        if (a == 0 && !points.empty())
            join(fdFindCell(grid, points.back().x, points.back().y));
        for (std::size_t k = points.size(); k-- > 1;) {
            fdGetSegmentCells(grid, points[k], points[k - 1], crossed, pieces);
            for (std::size_t c = 0; c < crossed.size(); ++c) {
                lengths[crossed[c]->id] += pieces[c];
                join(crossed[c]);
            }
        }
    }
    for (fdcellrec *cell : distinct)
        if (std::abs(lengths[cell->id]) > 1e-6)
            cells.push_back(cell);
}

bool fdWriteArcCellsFile(const fdgridrecord *grid, const farcrec *arc) {
    const auto &askSaveFile = gnGetMessageHooks().askSaveFile;
    std::string path = "data.txt";
    if (!askSaveFile || !askSaveFile("Select a text File for writing",
                                     "Text file (*.txt)|*.txt|All Files (*.*)|*.*||", path))
        return false;
    std::ofstream file(path);
    if (!file) {
        gnReportCannotOpenFile(path);
        return true;
    }
    std::vector<fdcellrec *> cells;
    std::map<int, double> lengths;
    fdGetArcCellLengths(grid, {arc}, cells, lengths);
    for (const fdcellrec *cell : cells)
        file << cell->i << ' ' << cell->j << ' ' << lengths[cell->id] << '\n';
    return true;
}
