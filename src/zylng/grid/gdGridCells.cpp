#include "zylng/grid/gdGridCells.h"

#include "zylng/geometry/geoms.h"
#include "zylng/ugrid/UGridUtils.h"

#include <vtkUnstructuredGrid.h>

namespace zyl {

Pt3d gdGetUGridCellCentroid(const GdGrid &a_grid, int a_cellIndex) {
    std::vector<Pt3d> points;
    ugGetCellPointLocations(a_grid.GetUGrid(), a_cellIndex, points);
    return points.empty() ? Pt3d() : gmComputePolygonCentroid(points);
}

bool gdGetCellIJ(const GdGrid &a_grid, int a_cellIndex, int &a_i, int &a_j) {
    const boost::shared_ptr<GridGeometry> geom = a_grid.GetGeometry();
    const Pt3d local = geom->WorldToLocal(gdGetUGridCellCentroid(a_grid, a_cellIndex));
    int k = -1;
    geom->StepIndexesToIjk(geom->FindStepIndex(1, local.x), geom->FindStepIndex(2, local.y),
                           geom->FindStepIndex(3, local.z), a_i, a_j, k);
    return a_i >= 1 && a_j >= 1;
}

std::vector<char> gdActiveCellMask(const GdGrid &a_grid) {
    const boost::shared_ptr<GridGeometry> geom = a_grid.GetGeometry();
    std::vector<char> mask(size_t(std::max(0, geom->GetNumCells())), 0);
    vtkUnstructuredGrid *ugrid = a_grid.GetUGrid();
    const int numCells = ugrid ? int(ugrid->GetNumberOfCells()) : 0;
    for (int c = 0; c < numCells; ++c) {
        int i = -1, j = -1;
        if (!gdGetCellIJ(a_grid, c, i, j))
            continue;
        const int id = geom->CellIdFromIJ(i, j);
        if (id >= 1 && size_t(id) <= mask.size())
            mask[id - 1] = 1;
    }
    return mask;
}

} // namespace zyl
