#include "source/terrain/grid2d/fdGridGeometry.h"

#include "shared/datasets/fdgridrecord.h"

#include <cstdlib>

namespace {

// The coordinate of boundary k (0 ... count) along the axis code.
double BoundaryAlong(const fdgridrecord &grid, int axis, int k) {
    const int count = fdCellsAlongAxis(&grid, axis);
    const std::vector<double> &coords = std::abs(axis) == 1   ? grid.xcoords
                                        : std::abs(axis) == 2 ? grid.ycoords
                                                              : grid.zcoords;
    const int from = axis > 0 ? k : count - k;
    if (static_cast<int>(coords.size()) == count + 1)
        return coords[from];
    const double low = std::abs(axis) == 1   ? grid.xmin
                       : std::abs(axis) == 2 ? grid.ymin
                                             : grid.zmin;
    const double high = std::abs(axis) == 1   ? grid.xmax
                        : std::abs(axis) == 2 ? grid.ymax
                                              : grid.zmax;
    return count > 0 ? low + (high - low) * from / count : low;
}

// Puts a coordinate along an axis code into the point.
void SetAlong(Pt3d &point, int axis, double value) {
    (std::abs(axis) == 1 ? point.x : std::abs(axis) == 2 ? point.y : point.z) = value;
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
    first = grid ? fdCellsAlongAxis(grid, grid->iaxis) : 0;
    second = grid ? fdCellsAlongAxis(grid, grid->jaxis) : 0;
}

int fdCellIndex(const fdgridrecord *grid, int i, int j) {
    return j + (i - 1) * fdCellsAlongAxis(grid, grid->jaxis);
}

Pt3d fdGetCellCenter(const fdgridrecord *grid, int cell) {
    Pt3d centre;
    const int across = fdCellsAlongAxis(grid, grid->jaxis);
    if (cell < 1 || across <= 0)
        return centre;
    const int i = (cell - 1) / across + 1;
    const int j = (cell - 1) % across + 1;
    SetAlong(centre, grid->iaxis,
             (BoundaryAlong(*grid, grid->iaxis, i - 1) + BoundaryAlong(*grid, grid->iaxis, i)) / 2);
    SetAlong(centre, grid->jaxis,
             (BoundaryAlong(*grid, grid->jaxis, j - 1) + BoundaryAlong(*grid, grid->jaxis, j)) / 2);
    if (cell <= static_cast<int>(grid->cells.size())) {
        const fdcellrec &record = *grid->cells[cell - 1];
        centre.z = record.active ? record.value : grid->defaultelev;
    }
    return centre;
}

Pt3d fdGetNodeLocation(const fdgridrecord *grid, int node) {
    Pt3d location;
    const int across = fdCellsAlongAxis(grid, grid->jaxis) + 1;
    if (node < 1)
        return location;
    SetAlong(location, grid->iaxis, BoundaryAlong(*grid, grid->iaxis, (node - 1) / across));
    SetAlong(location, grid->jaxis, BoundaryAlong(*grid, grid->jaxis, (node - 1) % across));
    if (node <= static_cast<int>(grid->nodes.size()))
        location.z = grid->nodes[node - 1]->value;
    return location;
}

std::vector<int> fdGetNodeCells(const fdgridrecord *grid, int node) {
    std::vector<int> cells;
    int first = 0;
    int second = 0;
    fdGetPlanDimensions(grid, first, second);
    if (node < 1 || second <= 0)
        return cells;
    const int i = (node - 1) / (second + 1) + 1;
    const int j = (node - 1) % (second + 1) + 1;
    for (const int ci : {i - 1, i})
        for (const int cj : {j - 1, j})
            if (ci >= 1 && ci <= first && cj >= 1 && cj <= second)
                cells.push_back(fdCellIndex(grid, ci, cj));
    return cells;
}
