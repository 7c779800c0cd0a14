#include "source/terrain/grid2d/fdGridLattice.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/terrain/grid2d/fdCellFans.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <thread>

namespace {

bool LatticeHolds(const fdgridframe &frame, int r, int c) {
    return r >= 0 && c >= 0 && r < frame.latticeRows && c < frame.latticeCols;
}

std::size_t LatticeAt(const fdgridframe &frame, int r, int c) {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(frame.latticeCols) +
           static_cast<std::size_t>(c);
}

// The state vector spans the lattice whenever it is not empty.
bool LatticeActive(const fdgridframe &frame, int r, int c) {
    return LatticeHolds(frame, r, c) && !frame.states.empty() &&
           frame.states[LatticeAt(frame, r, c)] != 0;
}

// Whether the values span the lattice (an index map holds one per cell).
bool LatticeLoaded(const fdgridframe &frame) {
    return !frame.states.empty() && frame.values.size() == frame.states.size();
}

// Read only on a loaded lattice.
double LatticeValueAt(const fdgridframe &frame, int r, int c) {
    return frame.values[LatticeAt(frame, r, c)];
}

// Runs the work on every row, rows shared among threads when the lattice is
// large; the work of one row must write that row's positions only.
template <class RowWork> void ForEachLatticeRow(int rows, RowWork work) {
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    if (threads == 1 || rows < 256) {
        for (int r = 0; r < rows; ++r)
            work(r);
        return;
    }
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&work, rows, threads, t] {
            for (int r = t; r < rows; r += threads)
                work(r);
        });
    for (std::thread &thread : pool)
        thread.join();
}

// The steps of one lattice direction and the estimate along it.
struct LatticeDirection {
    int dr;
    int dc;
};

// Adds the estimate of the value at (r, c) from the positions along the
// direction: quadratic through the three nearest when the opposite
// neighbour is there, else extrapolated from three on one side.
void AddLatticeEstimate(const fdgridframe &frame, int r, int c, LatticeDirection d, double &sum,
                        double &weight) {
    const int r1 = r + d.dr, c1 = c + d.dc;
    const int r3 = r + 3 * d.dr, c3 = c + 3 * d.dc;
    const int r5 = r + 5 * d.dr, c5 = c + 5 * d.dc;
    const int rq = r - d.dr, cq = c - d.dc;
    if (LatticeActive(frame, r3, c3) && LatticeActive(frame, r1, c1) &&
        LatticeActive(frame, rq, cq)) {
        sum += 0.75 * LatticeValueAt(frame, r1, c1) - 0.125 * LatticeValueAt(frame, r3, c3) +
               0.375 * LatticeValueAt(frame, rq, cq);
        weight += 1.0;
    } else if (LatticeActive(frame, r5, c5) && LatticeActive(frame, r3, c3) &&
               LatticeActive(frame, r1, c1)) {
        sum += 2.25 * LatticeValueAt(frame, r1, c1) - 1.25 * LatticeValueAt(frame, r3, c3) +
               0.375 * LatticeValueAt(frame, r5, c5);
        weight += 1.375;
    }
}

// The x of every lattice column and the y of every lattice row.
struct LatticeAxes {
    std::vector<double> x;
    std::vector<double> y;
};

LatticeAxes LatticeCoordinates(const fdgridframe &frame) {
    LatticeAxes axes;
    const bool variable = frame.grid && frame.grid->variablespacing;
    auto fill = [variable](std::vector<double> &along, int count, double origin, double half,
                           const std::vector<double> &halfSteps, double sign) {
        along.resize(static_cast<std::size_t>(std::max(count, 0)));
        double offset = 0;
        for (int k = 0; k < count; ++k) {
            along[static_cast<std::size_t>(k)] = origin + sign * (variable ? offset : k * half);
            if (variable && k < static_cast<int>(halfSteps.size()))
                offset += halfSteps[static_cast<std::size_t>(k)];
        }
    };
    fill(axes.x, frame.latticeCols, frame.originX, frame.halfWidth, frame.halfStepsX, 1.0);
    fill(axes.y, frame.latticeRows, frame.originY, frame.halfHeight, frame.halfStepsY, -1.0);
    return axes;
}

Pt3d LatticePointOnAxes(const fdgridframe &frame, const LatticeAxes &axes, int r, int c) {
    return Pt3d(axes.x[static_cast<std::size_t>(c)], axes.y[static_cast<std::size_t>(r)],
                frame.elevations.size() == frame.states.size()
                    ? frame.elevations[LatticeAt(frame, r, c)]
                    : 0.0);
}

// The unit normal of the surface at an active position: the sum of the
// cross products of the vectors to consecutive active neighbours around it.
void ComputeNormalOnAxes(fdgridframe &frame, const LatticeAxes &axes, int r, int c) {
    if (!LatticeActive(frame, r, c) || frame.normals.empty())
        return;
    static constexpr LatticeDirection ring[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1},
                                                {1, 1},   {1, 0},  {1, -1}, {0, -1}};
    const Pt3d here = LatticePointOnAxes(frame, axes, r, c);
    bool active[8];
    Pt3d towards[8];
    for (int n = 0; n < 8; ++n) {
        active[n] = LatticeActive(frame, r + ring[n].dr, c + ring[n].dc);
        if (active[n])
            towards[n] = LatticePointOnAxes(frame, axes, r + ring[n].dr, c + ring[n].dc) - here;
    }
    Pt3d normal;
    for (int n = 0; n < 8; ++n) {
        const int m = (n + 1) % 8;
        if (!active[n] || !active[m])
            continue;
        const Pt3d &u = towards[n];
        const Pt3d &v = towards[m];
        normal = normal + Pt3d(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    }
    const double length =
        std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    frame.normals.at(LatticeAt(frame, r, c)) = length > 0 ? normal / length : normal;
}

// The lattice's cell and row counts of the grid.
void LatticeCellCounts(const fdgridrecord *grid, int &rows, int &cols) {
    rows = cols = 0;
    fdGetPlanDimensions(grid, rows, cols);
}

} // namespace

void fdResetGridFrame(fdgridframe *frame) {
    if (!frame)
        return;
    if (!frame->values.empty()) {
        frame->values.clear();
        frame->elevations.clear();
        frame->states.clear();
        frame->normals.clear();
        frame->rangeMax = -FLT_MAX;
        frame->rangeMin = FLT_MAX;
        frame->latticeRows = frame->latticeCols = -1;
        frame->dataLocation = -1;
        frame->originX = frame->originY = 0;
        frame->cellWidth = frame->cellHeight = frame->halfWidth = frame->halfHeight = -1.0;
        std::fill(frame->cellFans.kinds.begin(), frame->cellFans.kinds.end(),
                  fdCellFanStore::NoFan);
        frame->streamBoundary.reset();
        frame->contourList.reset();
        frame->contourLabels.reset();
        frame->needsRebuild = true;
        frame->builtBlockStyle = -1;
    }
    frame->halfStepsX.clear();
    frame->halfStepsY.clear();
    frame->grid = nullptr;
}

void fdAttachGridFrame(fdgridframe *frame, fdgridrecord *grid, int topRow) {
    if (!frame || !grid)
        return;
    frame->grid = grid;
    int rows = 0;
    int cols = 0;
    LatticeCellCounts(grid, rows, cols);
    frame->latticeCols = 2 * cols + 1;
    frame->latticeRows = 2 * rows + 1;
    const std::vector<double> &x = grid->xcoords;
    const std::vector<double> &y = grid->ycoords;
    if (x.size() < 2 || y.size() < 2)
        return;
    if (grid->variablespacing) {
        frame->halfStepsX.assign(static_cast<std::size_t>(frame->latticeCols), 0.0);
        frame->halfStepsY.assign(static_cast<std::size_t>(frame->latticeRows), 0.0);
        for (int k = 1; k < frame->latticeCols && (k + 1) / 2 < static_cast<int>(x.size()); k += 2)
            frame->halfStepsX[k - 1] = frame->halfStepsX[k] =
                std::abs(x[(k + 1) / 2] - x[(k + 1) / 2 - 1]) * 0.5;
        // Lattice rows count from the top edge down the row coordinates.
        for (int k = 1; k < frame->latticeRows; k += 2) {
            const int top = topRow - (k - 1) / 2;
            if (top >= 1 && top < static_cast<int>(y.size()))
                frame->halfStepsY[k - 1] = frame->halfStepsY[k] =
                    std::abs(y[top] - y[top - 1]) * 0.5;
        }
    } else {
        frame->cellWidth = std::abs(x[1] - x[0]);
        frame->cellHeight = std::abs(y[1] - y[0]);
        frame->halfWidth = frame->cellWidth * 0.5;
        frame->halfHeight = frame->cellHeight * 0.5;
    }
    frame->dataLocation = grid->type;
    frame->originX = x[0];
    frame->originY = y.at(static_cast<std::size_t>(topRow));
    FunctionList &list = grid->scalarlist;
    if (!list.GetActiveFunction())
        list.SetActiveFunction(list.GetDisplayedFunction());
    if (!list.GetActiveFunction())
        return;
    if (!list.GetDisplayedFunction())
        list.SetDisplayedFunction(list.GetActiveFunction());
    if (grid->cells.empty() || rows <= 0 || cols <= 0)
        return;
    frame->values.clear();
    frame->elevations.clear();
    frame->states.assign(LatticeAt(*frame, frame->latticeRows, 0), 0);
    fdUpdateGridDisplayData(frame, grid);
    fdUpdateElevationLattice(frame, grid);
}

void fdUpdateGridDisplayData(fdgridframe *frame, fdgridrecord *grid, const double *time,
                             functionrec *dataset) {
    if (!grid)
        return;
    // The grid's cell contours are traced again from the new values.
    grid->contoursbuilt = false;
    if (!frame || frame->grid != grid || frame->latticeRows <= 0 || frame->latticeCols <= 0)
        return;
    dataset = dataset ? dataset : grid->scalarlist.GetActiveFunction();
    if (!dataset || dataset->GetNumTimeSteps() == 0)
        return;
    int rows = 0;
    int cols = 0;
    LatticeCellCounts(grid, rows, cols);
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(grid, cells, nodes);
    const int count = grid->type == 1 ? cells : nodes;
    const timesteprec *step = time ? fnFindTimeStepAtOrBefore(*time, dataset) : dataset->activeStep;
    std::unique_ptr<unsigned char[]> activity;
    const std::unique_ptr<float[]> read = fnReadStepValues(dataset, step, count, cells, &activity);
    const bool indexMap =
        dataset->treeItem && dataset->treeItem->GetKind() == zyl::ETreeItem::TIINDEXMAP;
    if (indexMap) {
        frame->needsRebuild = true;
        if (!read)
            return;
        frame->values.assign(read.get(), read.get() + cells);
        for (int k = 0; k < cells && k < static_cast<int>(grid->cells.size()); ++k)
            grid->cells[static_cast<std::size_t>(k)]->value = read[static_cast<std::size_t>(k)];
        return;
    }
    const std::size_t size = LatticeAt(*frame, frame->latticeRows, 0);
    frame->values.resize(size, 0.0f);
    if (frame->halfStepsX.empty())
        frame->halfStepsX.resize(size);
    if (frame->halfStepsY.empty())
        frame->halfStepsY.resize(size);
    if (read) {
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col) {
                const int k = row * cols + col;
                if (frame->dataLocation == 1) {
                    frame->values[LatticeAt(*frame, 2 * row + 1, 2 * col + 1)] = read[k];
                    if (k < static_cast<int>(grid->cells.size()))
                        grid->cells[static_cast<std::size_t>(k)]->value = read[k];
                } else {
                    frame->values[LatticeAt(*frame, 2 * row, 2 * col)] = read[k];
                }
            }
        fdInitLatticeStates(frame, activity.get(), grid);
        fdComputeLatticeValues(frame);
    }
    frame->needsRebuild = true;
    frame->activeIndexMap = nullptr;
}

void fdUpdateElevationLattice(fdgridframe *frame, fdgridrecord *grid) {
    if (!frame || !grid)
        return;
    frame->elevations.clear();
    FunctionList &list = grid->scalarlist;
    if (list.GetActiveFunction() == list.GetDisplayedFunction()) {
        frame->elevations = frame->values;
    } else {
        const std::vector<float> saved = frame->values;
        fdUpdateGridDisplayData(frame, grid, nullptr, list.GetDisplayedFunction());
        frame->elevations = frame->values;
        frame->values = saved;
    }
    fdComputeLatticeNormals(frame);
    frame->needsRebuild = true;
}

void fdInitLatticeStates(fdgridframe *frame, const unsigned char *activity,
                         const fdgridrecord *grid) {
    if (!frame || frame->states.empty())
        return;
    const int nr = frame->latticeRows;
    const int nc = frame->latticeCols;
    std::fill(frame->states.begin(), frame->states.end(), 1);
    auto state = [frame](int r, int c) -> int & {
        return frame->states.at(LatticeAt(*frame, r, c));
    };
    const int cols = nc / 2;
    for (int row = 0; 2 * row + 1 < nr; ++row)
        for (int col = 0; col < cols; ++col) {
            const std::size_t k = static_cast<std::size_t>(row * cols + col);
            int active = 1;
            if (activity)
                active = activity[k];
            else if (grid && k < grid->cells.size())
                active = grid->cells[k]->active ? 1 : 0;
            state(2 * row + 1, 2 * col + 1) = active;
        }
    // The corners with their corner cells.
    const std::array<std::array<int, 4>, 4> corners = {
        {{0, 0, 1, 1}, {0, nc - 1, 1, -1}, {nr - 1, 0, -1, 1}, {nr - 1, nc - 1, -1, -1}}};
    for (const auto &[r, c, dr, dc] : corners)
        if (state(r + dr, c + dc) == 0)
            state(r, c) = state(r, c + dc) = state(r + dr, c) = 0;
    const std::array<std::array<int, 2>, 2> columnBorders = {{{0, 1}, {nc - 1, nc - 2}}};
    const std::array<std::array<int, 2>, 2> rowBorders = {{{0, 1}, {nr - 1, nr - 2}}};
    for (int r = 2; r <= nr - 3; ++r)
        for (const auto &[border, inside] : columnBorders) {
            if (r % 2 == 1)
                state(r, border) = state(r, inside);
            else if (state(r - 1, inside) == 0 && state(r + 1, inside) == 0)
                state(r, border) = 0;
        }
    for (int c = 2; c <= nc - 3; ++c)
        for (const auto &[border, inside] : rowBorders) {
            if (c % 2 == 1)
                state(border, c) = state(inside, c);
            else if (state(inside, c - 1) == 0 && state(inside, c + 1) == 0)
                state(border, c) = 0;
        }
    for (int r = 1; r <= nr - 2; ++r)
        for (int c = 1; c <= nc - 2; ++c) {
            if (r % 2 == 1 && c % 2 == 0) {
                if (state(r, c - 1) == 0 && state(r, c + 1) == 0)
                    state(r, c) = 0;
            } else if (r % 2 == 0 && c % 2 == 1) {
                if (state(r - 1, c) == 0 && state(r + 1, c) == 0)
                    state(r, c) = 0;
            } else if (r % 2 == 0 && c % 2 == 0) {
                if (state(r - 1, c - 1) == 0 && state(r - 1, c + 1) == 0 &&
                    state(r + 1, c - 1) == 0 && state(r + 1, c + 1) == 0)
                    state(r, c) = 0;
            }
        }
}

void fdReinitLattice(fdgridframe *frame, fdgridrecord *grid) {
    fdInitLatticeStates(frame, nullptr, grid);
    fdComputeLatticeValues(frame);
}

void fdComputeValueRange(fdgridframe *frame) {
    if (!frame)
        return;
    float high = -FLT_MAX;
    float low = FLT_MAX;
    for (int r = 1; r < frame->latticeRows; r += 2)
        for (int c = 1; c < frame->latticeCols; c += 2)
            if (LatticeActive(*frame, r, c) && LatticeAt(*frame, r, c) < frame->values.size()) {
                const float value = frame->values[LatticeAt(*frame, r, c)];
                high = std::max(high, value);
                low = std::min(low, value);
            }
    frame->rangeMax = high;
    frame->rangeMin = low;
}

namespace {

// The value of an active node or edge position from the cells and nodes
// around it; it writes that position alone, so rows may run in parallel.
void EstimateLatticeValue(fdgridframe *frame, int r, int c) {
    const bool node = r % 2 == 0 && c % 2 == 0;
    static constexpr LatticeDirection diagonals[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    static constexpr LatticeDirection straight[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    double sum = 0;
    double weight = 0;
    for (const LatticeDirection d : node ? diagonals : straight)
        AddLatticeEstimate(*frame, r, c, d, sum, weight);
    // Near neighbours: a node's four cells, an edge's two end nodes.
    const bool vertical = r % 2 == 1;
    const LatticeDirection *near = node ? diagonals : vertical ? straight : straight + 2;
    const int nearCount = node ? 4 : 2;
    if (weight <= 3.0)
        for (int n = 0; n < nearCount; ++n)
            if (LatticeActive(*frame, r + near[n].dr, c + near[n].dc)) {
                sum += LatticeValueAt(*frame, r + near[n].dr, c + near[n].dc);
                weight += 1.0;
            }
    // An active position always has an active cell or end node beside it;
    // the guard keeps a damaged state vector from dividing by zero.
    double value = weight < 0.01 ? 0.0 : sum / weight;
    // The cells that surround the position bound its value.
    const LatticeDirection *sides = node ? diagonals : vertical ? straight + 2 : straight;
    const int sideCount = node ? 4 : 2;
    bool allActive = true;
    double low = DBL_MAX;
    double high = -DBL_MAX;
    for (int n = 0; n < sideCount; ++n) {
        const int sr = r + sides[n].dr;
        const int sc = c + sides[n].dc;
        allActive = allActive && LatticeActive(*frame, sr, sc);
        if (allActive) {
            low = std::min(low, LatticeValueAt(*frame, sr, sc));
            high = std::max(high, LatticeValueAt(*frame, sr, sc));
        }
    }
    if (allActive)
        value = std::clamp(value, low, high);
    value = std::min(std::max(value, frame->rangeMin), frame->rangeMax);
    frame->values.at(LatticeAt(*frame, r, c)) = static_cast<float>(value);
}

} // namespace

void fdComputeLatticeValue(fdgridframe *frame, int r, int c) {
    if (!frame || !LatticeLoaded(*frame) || !LatticeHolds(*frame, r, c) ||
        !LatticeActive(*frame, r, c))
        return;
    frame->dataLocation = 1;
    if (r % 2 == 0 || c % 2 == 0)
        EstimateLatticeValue(frame, r, c);
}

void fdComputeLatticeValues(fdgridframe *frame) {
    if (!frame || !LatticeLoaded(*frame))
        return;
    fdComputeValueRange(frame);
    // Values at the nodes need values at the cell centres; without them the
    // frame only turns cell-centred.
    const bool cellCentred = frame->dataLocation == 1;
    if (std::any_of(frame->states.begin(), frame->states.end(), [](int s) { return s != 0; }))
        frame->dataLocation = 1;
    auto estimate = [frame](int r, int c) {
        if (LatticeActive(*frame, r, c))
            EstimateLatticeValue(frame, r, c);
    };
    if (cellCentred)
        ForEachLatticeRow(frame->latticeRows, [&](int r) {
            if (r % 2 == 0)
                for (int c = 0; c < frame->latticeCols; c += 2)
                    estimate(r, c);
        });
    ForEachLatticeRow(frame->latticeRows, [&](int r) {
        for (int c = 1 - r % 2; c < frame->latticeCols; c += 2)
            estimate(r, c);
    });
}

void fdSetCellValue(fdgridframe *frame, double value, int i, int j) {
    const int r = 2 * i - 1;
    const int c = 2 * j - 1;
    if (!frame || !LatticeLoaded(*frame) || !LatticeActive(*frame, r, c))
        return;
    frame->values[LatticeAt(*frame, r, c)] = static_cast<float>(value);
    for (int er = r - 10; er <= r + 10; ++er)
        for (int ec = c - 10; ec <= c + 10; ++ec)
            if ((er + ec) % 2 == 1 && LatticeActive(*frame, er, ec))
                frame->states[LatticeAt(*frame, er, ec)] = 2;
    for (int nr = r - 5; nr <= r + 5; nr += 2)
        for (int nc = c - 5; nc <= c + 5; nc += 2)
            if (LatticeActive(*frame, nr, nc))
                frame->states[LatticeAt(*frame, nr, nc)] = 2;
}

void fdUpdateDirtyLattice(fdgridframe *frame) {
    if (!frame || frame->states.empty())
        return;
    fdComputeValueRange(frame);
    auto dirty = [frame](int r, int c) { return fdLatticeIsActive(frame, r, c) == 2; };
    for (int r = 0; r < frame->latticeRows; r += 2)
        for (int c = 0; c < frame->latticeCols; c += 2)
            if (dirty(r, c))
                fdComputeLatticeValue(frame, r, c);
    for (int r = 0; r < frame->latticeRows; ++r)
        for (int c = 1 - r % 2; c < frame->latticeCols; c += 2)
            if (dirty(r, c))
                fdComputeLatticeValue(frame, r, c);
    const LatticeAxes axes = LatticeCoordinates(*frame);
    for (int r = 0; r < frame->latticeRows; ++r)
        for (int c = 0; c < frame->latticeCols; ++c)
            if (dirty(r, c))
                ComputeNormalOnAxes(*frame, axes, r, c);
    // A cell's fan reads its eight ring positions, so every cell beside a
    // recomputed position gets its fan again.
    if (!frame->cellFans.kinds.empty())
        for (int r = 1; r < frame->latticeRows; r += 2)
            for (int c = 1; c < frame->latticeCols; c += 2) {
                bool touched = false;
                for (int dr = -1; dr <= 1 && !touched; ++dr)
                    for (int dc = -1; dc <= 1 && !touched; ++dc)
                        touched = dirty(r + dr, c + dc);
                if (touched)
                    fdBuildCellFan(frame, r, c);
            }
    std::replace(frame->states.begin(), frame->states.end(), 2, 1);
}

void fdComputeLatticeNormal(fdgridframe *frame, int r, int c) {
    if (frame && LatticeActive(*frame, r, c))
        ComputeNormalOnAxes(*frame, LatticeCoordinates(*frame), r, c);
}

void fdComputeLatticeNormals(fdgridframe *frame) {
    if (!frame)
        return;
    if (frame->normals.empty())
        frame->normals.resize(LatticeAt(*frame, std::max(frame->latticeRows, 0), 0));
    const LatticeAxes axes = LatticeCoordinates(*frame);
    ForEachLatticeRow(frame->latticeRows, [&](int r) {
        for (int c = 0; c < frame->latticeCols; ++c)
            ComputeNormalOnAxes(*frame, axes, r, c);
    });
}

Pt3d fdLatticeLocation(const fdgridframe *frame, int r, int c) {
    if (!frame)
        return Pt3d();
    Pt3d location;
    if (frame->grid && frame->grid->variablespacing) {
        location.x = frame->originX;
        location.y = frame->originY;
        for (int k = 0; k < c && k < static_cast<int>(frame->halfStepsX.size()); ++k)
            location.x += frame->halfStepsX[static_cast<std::size_t>(k)];
        for (int k = 0; k < r && k < static_cast<int>(frame->halfStepsY.size()); ++k)
            location.y -= frame->halfStepsY[static_cast<std::size_t>(k)];
    } else {
        location.x = frame->originX + c * frame->halfWidth;
        location.y = frame->originY - r * frame->halfHeight;
    }
    if (!frame->elevations.empty())
        location.z = frame->elevations.at(LatticeAt(*frame, r, c));
    return location;
}

Pt3d fdCellCenterLocation(const fdgridframe *frame, int i, int j) {
    return fdLatticeLocation(frame, 2 * i - 1, 2 * j - 1);
}

Pt3d fdCellNodeLocation(const fdgridframe *frame, int i, int j) {
    return fdLatticeLocation(frame, 2 * i - 2, 2 * j - 2);
}

double fdCellValue(const fdgridframe *frame, int i, int j) {
    return fdLatticeValue(frame, 2 * i - 1, 2 * j - 1);
}

double fdLatticeValue(const fdgridframe *frame, int r, int c) {
    return frame->values.at(LatticeAt(*frame, r, c));
}

int fdLatticeIsActive(const fdgridframe *frame, int r, int c) {
    if (!frame || frame->states.empty() || !LatticeHolds(*frame, r, c))
        return 0;
    return frame->states[LatticeAt(*frame, r, c)];
}
