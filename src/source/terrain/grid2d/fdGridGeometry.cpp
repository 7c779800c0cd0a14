#include "source/terrain/grid2d/fdGridGeometry.h"

#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridLattice.h"
#include "source/terrain/grid2d/fdGridParams.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kFindCellTolerance = 1e-6;

bool IsPlanPair(int first, int second) {
    const int a = std::abs(first);
    const int b = std::abs(second);
    return a >= 1 && a <= 3 && b >= 1 && b <= 3 && a != b;
}

// The row length of an axis code, or the code itself outside +-1 ... +-3.
int RowLengthOf(const fdgridrecord *grid, int code) {
    return std::abs(code) >= 1 && std::abs(code) <= 3 ? fdCellsAlongAxis(grid, code) : code;
}

// The (i, j) of a node id or a cell id with rows of the given length.
void PairOfId(int id, int rowLength, int &i, int &j) {
    i = rowLength > 0 ? (id - 1) / rowLength + 1 : 0;
    j = rowLength > 0 ? (id - 1) % rowLength + 1 : 0;
}

// The current frame when it carries the grid's lattice.
const fdgridframe *BoundFrame(const fdgridrecord *grid) {
    const fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    return frame->grid == grid && frame->latticeRows > 0 && frame->latticeCols > 0 ? frame
                                                                                   : nullptr;
}

// The coordinate of boundary k (0 ... count) counted along the axis code.
double BoundaryAlongCode(const fdgridrecord *grid, int axis, int k) {
    const int count = fdCellsAlongAxis(grid, axis);
    return fdEdgeCoordinate(grid, std::abs(axis), axis > 0 ? k : count - k);
}

void SetCoordinateAlong(Pt3d &point, int axis, double value) {
    (std::abs(axis) == 1 ? point.x : std::abs(axis) == 2 ? point.y : point.z) = value;
}

// The 1-based position of the point along one world axis, or 0 outside.
int PositionAlongAxis(const fdgridrecord *grid, int magnitude, double at) {
    const int count = fdCellsAlongAxis(grid, magnitude);
    const double begin = magnitude == 1 ? grid->xmin : grid->ymin;
    const double end = magnitude == 1 ? grid->xmax : grid->ymax;
    auto stopsAt = [&](int t) {
        const double edge = fdEdgeCoordinate(grid, magnitude, t);
        return edge - at > kFindCellTolerance || std::abs(edge - at) <= kFindCellTolerance;
    };
    if (begin < end) {
        if (begin - at > kFindCellTolerance || at - end > kFindCellTolerance)
            return 0;
        const std::vector<double> &edges = magnitude == 1 ? grid->xcoords : grid->ycoords;
        if (static_cast<int>(edges.size()) == count + 1 && count > 0) {
            // The first edge that stops the scan: the first not below the
            // point less the tolerance.
            const auto stop =
                std::lower_bound(edges.begin() + 1, edges.end(), at - kFindCellTolerance);
            return stop == edges.end() ? 0 : static_cast<int>(stop - edges.begin());
        }
        for (int t = 1; t <= count; ++t)
            if (stopsAt(t))
                return t;
        return 0;
    }
    if (end - at > kFindCellTolerance || at - begin > kFindCellTolerance)
        return 0;
    for (int t = count - 1; t >= 0; --t)
        if (stopsAt(t))
            return count - t;
    return 0;
}

// The edge nearest to the point along one world axis (ties to the smaller
// edge), or -1 outside.
int NearestEdgeAlongAxis(const fdgridrecord *grid, int magnitude, double at) {
    const int count = fdCellsAlongAxis(grid, magnitude);
    for (int t = 0; t < count; ++t) {
        const double a = fdEdgeCoordinate(grid, magnitude, t);
        const double b = fdEdgeCoordinate(grid, magnitude, t + 1);
        if (at >= std::min(a, b) && at <= std::max(a, b))
            return std::abs(b - at) < std::abs(at - a) ? t + 1 : t;
    }
    return -1;
}

// The pair one step in the direction (0 i + 1, 1 i - 1, 2 j + 1, 3 j - 1)
// when it lies within the cells (`extra` 0) or the nodes (`extra` 1).
bool NeighbourInside(const fdgridrecord *grid, int i, int j, int direction, int extra, int &ni,
                     int &nj) {
    int first = 0;
    int second = 0;
    fdGetPlanDimensions(grid, first, second);
    ni = i + (direction == 0 ? 1 : direction == 1 ? -1 : 0);
    nj = j + (direction == 2 ? 1 : direction == 3 ? -1 : 0);
    return ni >= 1 && ni <= first + extra && nj >= 1 && nj <= second + extra;
}

} // namespace

int fdCellsAlongAxis(const fdgridrecord *grid, int axis) {
    if (!grid)
        return 0;
    switch (std::abs(axis)) {
    case 1:
        return grid->ncellsx;
    case 2:
        return grid->ncellsy;
    case 3:
        return grid->ncellsz;
    default:
        return 0;
    }
}

void fdGetPlanDimensions(const fdgridrecord *grid, int &first, int &second) {
    if (!grid || !IsPlanPair(grid->iaxis, grid->jaxis))
        return;
    first = fdCellsAlongAxis(grid, grid->iaxis);
    second = fdCellsAlongAxis(grid, grid->jaxis);
}

double fdEdgeCoordinate(const fdgridrecord *grid, int magnitude, int t) {
    const std::vector<double> &edges = magnitude == 1   ? grid->xcoords
                                       : magnitude == 2 ? grid->ycoords
                                                        : grid->zcoords;
    const int count = fdCellsAlongAxis(grid, magnitude);
    if (static_cast<int>(edges.size()) == count + 1 && t >= 0 && t <= count)
        return edges[static_cast<std::size_t>(t)];
    const double low = magnitude == 1 ? grid->xmin : magnitude == 2 ? grid->ymin : grid->zmin;
    const double high = magnitude == 1 ? grid->xmax : magnitude == 2 ? grid->ymax : grid->zmax;
    return count > 0 ? low + (high - low) * t / count : low;
}

int fdNodeIndex(const fdgridrecord *grid, int i, int j, int code) {
    const bool axis = std::abs(code) >= 1 && std::abs(code) <= 3;
    return j + (i - 1) * (axis ? fdCellsAlongAxis(grid, code) + 1 : code);
}

int fdCellIndex(const fdgridrecord *grid, int i, int j, int code) {
    return j + (i - 1) * RowLengthOf(grid, code);
}

fdcellrec *fdGetCell(const fdgridrecord *grid, int i, int j) {
    // Bounds by the plan dimensions, so that a grid of any orientation is
    // read within its cells.
    int first = 0;
    int second = 0;
    fdGetPlanDimensions(grid, first, second);
    if (!grid || i < 1 || i > first || j < 1 || j > second)
        return nullptr;
    const int id = fdCellIndex(grid, i, j, grid->jaxis);
    return id <= static_cast<int>(grid->cells.size()) ? grid->cells[id - 1] : nullptr;
}

fdnoderec *fdGetNode(const fdgridrecord *grid, int i, int j) {
    return grid->nodes.at(static_cast<std::size_t>(fdNodeIndex(grid, i, j, grid->jaxis) - 1));
}

Pt3d fdGetNodeLocationAt(const fdgridrecord *grid, int i, int j) {
    if (const fdgridframe *frame = BoundFrame(grid))
        return fdCellNodeLocation(frame, i, j);
    Pt3d location;
    SetCoordinateAlong(location, grid->iaxis, BoundaryAlongCode(grid, grid->iaxis, i - 1));
    SetCoordinateAlong(location, grid->jaxis, BoundaryAlongCode(grid, grid->jaxis, j - 1));
    const int id = fdNodeIndex(grid, i, j, grid->jaxis);
    if (id >= 1 && id <= static_cast<int>(grid->nodes.size()))
        location.z = grid->nodes[id - 1]->value;
    return location;
}

Pt3d fdGetNodeLocation(const fdgridrecord *grid, int node) {
    if (!grid || node < 1)
        return Pt3d();
    int i = 0;
    int j = 0;
    PairOfId(node, fdCellsAlongAxis(grid, grid->jaxis) + 1, i, j);
    return fdGetNodeLocationAt(grid, i, j);
}

Pt3d fdGetCellCenter(const fdgridrecord *grid, int cell) {
    Pt3d centre;
    const int across = fdCellsAlongAxis(grid, grid ? grid->jaxis : 0);
    if (!grid || cell < 1 || across <= 0)
        return centre;
    int i = 0;
    int j = 0;
    PairOfId(cell, across, i, j);
    if (const fdgridframe *frame = BoundFrame(grid)) {
        centre = fdCellCenterLocation(frame, i, j);
    } else {
        SetCoordinateAlong(centre, grid->iaxis,
                           (BoundaryAlongCode(grid, grid->iaxis, i - 1) +
                            BoundaryAlongCode(grid, grid->iaxis, i)) /
                               2);
        SetCoordinateAlong(centre, grid->jaxis,
                           (BoundaryAlongCode(grid, grid->jaxis, j - 1) +
                            BoundaryAlongCode(grid, grid->jaxis, j)) /
                               2);
        if (cell <= static_cast<int>(grid->cells.size()))
            centre.z = grid->cells[cell - 1]->value;
    }
    if (cell <= static_cast<int>(grid->cells.size()) && !grid->cells[cell - 1]->active)
        centre.z = grid->defaultelev;
    return centre;
}

Pt3d fdGetCellCenterFromEdges(const fdgridrecord *grid, int i, int j) {
    const int rows = grid->ncellsy;
    return Pt3d((fdEdgeCoordinate(grid, 1, j - 1) + fdEdgeCoordinate(grid, 1, j)) / 2,
                (fdEdgeCoordinate(grid, 2, rows - i) + fdEdgeCoordinate(grid, 2, rows - i + 1)) / 2,
                0);
}

Pt3d fdGetCellLowCorner(const fdgridrecord *grid, const fdcellrec *cell) {
    if (!cell)
        return Pt3d(FLT_MAX, FLT_MAX, 0);
    return Pt3d(fdEdgeCoordinate(grid, 1, cell->j - 1),
                fdEdgeCoordinate(grid, 2, grid->ncellsy - cell->i), 0);
}

Pt3d fdGetCellHighCorner(const fdgridrecord *grid, const fdcellrec *cell) {
    if (!cell)
        return Pt3d(-FLT_MAX, -FLT_MAX, 0);
    return Pt3d(fdEdgeCoordinate(grid, 1, cell->j),
                fdEdgeCoordinate(grid, 2, grid->ncellsy - cell->i + 1), 0);
}

bool fdFindCellIJ(const fdgridrecord *grid, const Pt3d &point, int &i, int &j) {
    if (!grid)
        return false;
    for (const int magnitude : {1, 2}) {
        const int k = PositionAlongAxis(grid, magnitude, magnitude == 1 ? point.x : point.y);
        if (k == 0)
            return false;
        const int count = fdCellsAlongAxis(grid, magnitude);
        if (grid->iaxis == magnitude)
            i = k;
        else if (grid->iaxis == -magnitude)
            i = count - k + 1;
        else if (grid->jaxis == magnitude)
            j = k;
        else if (grid->jaxis == -magnitude)
            j = count - k + 1;
    }
    return i != -1 && j != -1;
}

fdcellrec *fdFindCell(const fdgridrecord *grid, double x, double y) {
    int i = -1;
    int j = -1;
    return fdFindCellIJ(grid, Pt3d(x, y, 0), i, j) ? fdGetCell(grid, i, j) : nullptr;
}

fdnoderec *fdFindNearestNode(const Pt3d &point) {
    const fdgridrecord *grid = fdCurrentGrid;
    if (!grid || !IsPlanPair(grid->iaxis, grid->jaxis))
        return nullptr;
    int i = -1;
    int j = -1;
    for (const int magnitude : {1, 2}) {
        if (std::abs(grid->iaxis) != magnitude && std::abs(grid->jaxis) != magnitude)
            continue;
        const int edge = NearestEdgeAlongAxis(grid, magnitude, magnitude == 1 ? point.x : point.y);
        if (edge < 0)
            return nullptr;
        const bool ascending = magnitude == 1 ? grid->xmax > grid->xmin : grid->ymax > grid->ymin;
        const int count = fdCellsAlongAxis(grid, magnitude);
        for (const auto &[code, index] :
             {std::pair<int, int *>{grid->iaxis, &i}, {grid->jaxis, &j}})
            if (std::abs(code) == magnitude)
                *index = (code > 0) == ascending ? edge + 1 : count - edge + 1;
    }
    if (i < 1 || j < 1 || grid->nodes.empty())
        return nullptr;
    return fdGetNode(grid, i, j);
}

fdnoderec *fdGetNeighbourNode(const fdgridrecord *grid, const fdnoderec *node, int direction) {
    int i = 0;
    int j = 0;
    return node && NeighbourInside(grid, node->i, node->j, direction, 1, i, j)
               ? fdGetNode(grid, i, j)
               : nullptr;
}

fdcellrec *fdGetNeighbourCell(const fdgridrecord *grid, const fdcellrec *cell, int direction) {
    int i = 0;
    int j = 0;
    return cell && NeighbourInside(grid, cell->i, cell->j, direction, 0, i, j)
               ? fdGetCell(grid, i, j)
               : nullptr;
}

std::array<int, 6> fdGetNodeNeighbours(const fdgridrecord *grid, int node) {
    std::array<int, 6> ids;
    ids.fill(-1);
    int first = 0;
    int second = 0;
    fdGetPlanDimensions(grid, first, second);
    if (!grid || node < 1 || second <= 0)
        return ids;
    int i = 0;
    int j = 0;
    PairOfId(node, second + 1, i, j);
    for (int n = 0; n < 6; ++n) {
        const int code = (n / 2 + 1) * (n % 2 == 0 ? 1 : -1);
        int ni = i;
        int nj = j;
        if (grid->iaxis == code)
            ++ni;
        else if (grid->iaxis == -code)
            --ni;
        else if (grid->jaxis == code)
            ++nj;
        else if (grid->jaxis == -code)
            --nj;
        else
            continue;
        if (ni >= 1 && ni <= first + 1 && nj >= 1 && nj <= second + 1)
            ids[static_cast<std::size_t>(n)] = fdNodeIndex(grid, ni, nj, grid->jaxis);
    }
    return ids;
}

void fdGetEdgeCells(const fdgridrecord *grid, const fdnoderec &a, const fdnoderec &b, int &cellAI,
                    int &cellAJ, int &cellBI, int &cellBJ) {
    cellAI = cellAJ = cellBI = cellBJ = -1;
    int first = 0;
    int second = 0;
    fdGetPlanDimensions(grid, first, second);
    if (a.i == b.i) {
        cellAJ = cellBJ = std::min(a.j, b.j);
        if (a.i != 1)
            cellAI = a.i - 1;
        if (a.i != first + 1)
            cellBI = a.i;
    } else if (a.j == b.j) {
        cellAI = cellBI = std::min(a.i, b.i);
        if (a.j != 1)
            cellAJ = a.j - 1;
        if (a.j != second + 1)
            cellBJ = a.j;
    }
}

std::vector<int> fdGetCellCornerNodes(const fdgridrecord *grid, int cell) {
    int i = 0;
    int j = 0;
    PairOfId(cell, fdCellsAlongAxis(grid, grid->jaxis), i, j);
    const int code = grid->jaxis;
    return {fdNodeIndex(grid, i, j, code), fdNodeIndex(grid, i + 1, j, code),
            fdNodeIndex(grid, i + 1, j + 1, code), fdNodeIndex(grid, i, j + 1, code)};
}

std::array<int, 4> fdGetCellCornerNodesOriented(const fdgridrecord *grid, const fdcellrec &cell) {
    const int rowLength = fdCellsAlongAxis(grid, grid->jaxis) + 1;
    const int i = cell.i;
    const int j = cell.j;
    auto node = [rowLength](int ni, int nj) { return fdNodeIndex(nullptr, ni, nj, rowLength); };
    const int turn = grid->iaxis * grid->jaxis;
    if ((grid->kaxis > 0 && turn < 0) || (grid->kaxis < 0 && turn > 0))
        return {node(i, j + 1), node(i + 1, j + 1), node(i + 1, j), node(i, j)};
    return {node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)};
}

std::vector<int> fdGetNodeCells(const fdgridrecord *grid, int node) {
    std::vector<int> cells;
    int first = 0;
    int second = 0;
    fdGetPlanDimensions(grid, first, second);
    if (node < 1 || second <= 0)
        return cells;
    int i = 0;
    int j = 0;
    PairOfId(node, second + 1, i, j);
    for (const auto &[ci, cj] : {std::pair{i, j}, {i, j - 1}, {i - 1, j}, {i - 1, j - 1}})
        if (ci >= 1 && ci <= first && cj >= 1 && cj <= second)
            cells.push_back(fdCellIndex(grid, ci, cj, grid->jaxis));
    return cells;
}

bool fdGetSelectedValueRange(double &min, double &max) {
    min = DBL_MAX;
    max = -DBL_MAX;
    const fdgridrecord *grid = fdCurrentGrid;
    if (!grid || grid->cells.empty())
        return false;
    bool any = false;
    auto widen = [&](const auto &records) {
        for (const auto *record : records)
            if (record->selected) {
                min = std::min(min, static_cast<double>(record->value));
                max = std::max(max, static_cast<double>(record->value));
                any = true;
            }
    };
    if (grid->type == 1)
        widen(grid->cells);
    else
        widen(grid->nodes);
    return any;
}

void fdGetGridOrientationCodes(int &handedness, int &corner, int &direction) {
    const fdgridrecord *grid = fdCurrentGrid;
    const int i = grid ? grid->iaxis : -2;
    const int j = grid ? grid->jaxis : 1;
    auto is = [i, j](int a, int b) { return i == a && j == b; };
    handedness = is(1, 2) || is(-1, -2) || is(2, -1) || is(-2, 1) ? 0 : 1;
    if (is(1, 2) || is(2, 1))
        corner = 1;
    else if (is(-1, 2) || is(2, -1))
        corner = 2;
    else if (is(-1, -2) || is(-2, -1))
        corner = 3;
    else
        corner = 4;
    direction = std::abs(i) == 1 || std::abs(i) == 2 ? i : -2;
}

void fdSetOrientationFromCodes(int handedness, int direction, fdgridparams &params) {
    const bool h = handedness != 0;
    switch (direction) {
    case 2:
        params.iAxis = 2;
        params.jAxis = h ? 1 : -1;
        break;
    case -2:
        params.iAxis = -2;
        params.jAxis = h ? -1 : 1;
        break;
    case -1:
        params.iAxis = -1;
        params.jAxis = h ? 2 : -2;
        break;
    default:
        params.iAxis = 1;
        params.jAxis = h ? -2 : 2;
        break;
    }
}
