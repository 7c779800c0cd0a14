#include "shared/contours/gl/cnFillIndexMapCells.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grShapes.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"

#include <cmath>
#include <map>
#include <vector>

void cnFillIndexMapCells() {
    fdgridrecord *grid = fdCurrentGrid;
    const functionrec *dataset = grid ? grid->scalarlist.GetActiveFunction() : nullptr;
    if (!dataset || !dataset->contourOptions)
        return;
    cnSelectContourOptions(dataset, nullptr);
    const cnContourOptions &options = *dataset->contourOptions;
    if (options.colors.empty())
        return;
    std::map<int, std::vector<const fdcellrec *>> groups;
    for (const fdcellrec *cell : grid->cells)
        if (cell->active)
            groups[int(std::lround(cell->value))].push_back(cell);

    grSetPolygonPattern(0);
    grSetPolygonStipple(false);
    grSetTransparency(true, 1 - options.transparency / 100);
    std::size_t group = 0;
    for (const auto &[id, cells] : groups) {
        const auto &rgb = options.colors[group++ % options.colors.size()];
        const zyl::Color4 colour{rgb[0], rgb[1], rgb[2], 255};
        for (const fdcellrec *cell : cells) {
            const int i = cell->i;
            const int j = cell->j;
            Pt3d corners[4] = {fdGetNodeLocationAt(grid, i, j), fdGetNodeLocationAt(grid, i, j + 1),
                               fdGetNodeLocationAt(grid, i + 1, j + 1),
                               fdGetNodeLocationAt(grid, i + 1, j)};
            for (Pt3d &corner : corners)
                corner.z = id;
            grFillPolygon3D(4, corners, nullptr, 1, &colour, false, true);
        }
    }
    grSetTransparency(false, 1.0);
}
