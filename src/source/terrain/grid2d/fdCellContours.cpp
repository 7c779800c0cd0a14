#include "source/terrain/grid2d/fdCellContours.h"

#include "shared/contours/cnContourConstruction.h"
#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/general/gnEscapePressed.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridLattice.h"

#include <algorithm>

namespace {

// The ring around a cell centre: W, NW, N, NE, E, SE, S, SW.
constexpr int kContourRing[8][2] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1},
                                    {0, 1},  {1, 1},   {1, 0},  {1, -1}};

} // namespace

void fdTraceCellContours(fdgridframe *frame, int r, int c) {
    if (!frame || !frame->contourList || r < 1 || c < 1 || r >= frame->latticeRows - 1 ||
        c >= frame->latticeCols - 1 || frame->values.size() != frame->states.size())
        return;
    double values[9];
    values[8] = fdLatticeValue(frame, r, c);
    double low = values[8];
    double high = values[8];
    for (int k = 0; k < 8; ++k) {
        values[k] = fdLatticeValue(frame, r + kContourRing[k][0], c + kContourRing[k][1]);
        low = std::min(low, values[k]);
        high = std::max(high, values[k]);
    }
    // No level reaches the cell: none reaches any of its triangles either.
    double level = 0;
    int first = 0;
    if (cnContourTolerance > high - low ||
        !cnFindFirstContourValue(low, high, *frame->contourList, level, cnContourTolerance, first))
        return;
    Pt3d points[9];
    points[8] = fdLatticeLocation(frame, r, c);
    for (int k = 0; k < 8; ++k) {
        points[k] = fdLatticeLocation(frame, r + kContourRing[k][0], c + kContourRing[k][1]);
        if (g_2Dgridblockstyle == 1)
            points[k].z = points[8].z;
    }
    for (int k = 0; k < 8; ++k) {
        const int next = (k + 1) % 8;
        const Pt3d triangle[3] = {points[8], points[k], points[next]};
        const double triangleValues[3] = {values[8], values[k], values[next]};
        cnContourTriangle(triangle, triangleValues, frame->contourList.get());
    }
}

void fdTraceGridContours(fdgridframe *frame, bool &abort) {
    abort = false;
    if (!frame || !frame->grid)
        return;
    const int cols = frame->latticeCols / 2;
    const int rows = frame->latticeRows / 2;
    const auto &cells = frame->grid->cells;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const auto k = static_cast<std::size_t>(row * cols + col);
            if (k < cells.size() && cells[k]->active)
                fdTraceCellContours(frame, 2 * row + 1, 2 * col + 1);
        }
        if (gnEscapePressed()) {
            abort = true;
            return;
        }
    }
}
