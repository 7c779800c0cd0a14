#pragma once

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourLabels.h"
#include "source/terrain/grid2d/fdCellFanStore.h"
#include "zylng/geometry/Pt.h"

#include <cfloat>
#include <memory>
#include <vector>

class fdgridrecord;
struct simplecoveragerec;
namespace zyl {
class ETreeItem;
}

// The lattice and display object bound to the 2-D grid. Its lattice doubles
// the grid's resolution: (2 x rows + 1) by (2 x columns + 1) positions, the
// cell centres at odd rows and columns, the corner nodes at even ones and the
// edge midpoints between, counted from the top left of the plan view and
// stored row by row.
struct fdgridframe {
    // The values of the active dataset (one id per cell for an index map).
    std::vector<float> values;
    // The values of the displayed (elevation) dataset: the z of each position.
    std::vector<float> elevations;
    // 0 inactive, 1 active, 2 active and to be recomputed.
    std::vector<int> states;
    std::vector<Pt3d> normals;
    int latticeRows = 0;
    int latticeCols = 0;
    // 1 when the values sit at the cell centres.
    int dataLocation = 0;
    // The left edge and the top edge of the grid.
    double originX = 0;
    double originY = 0;
    double cellWidth = 0;
    double cellHeight = 0;
    double halfWidth = 0;
    double halfHeight = 0;
    // Variable spacing: the distance from lattice column (row) k to k + 1.
    std::vector<double> halfStepsX;
    std::vector<double> halfStepsY;
    // The range of the active cell values.
    double rangeMax = -FLT_MAX;
    double rangeMin = FLT_MAX;
    // The contour lines traced through the cells, and their labels (none
    // until the contours are drawn or a label is clicked on).
    std::unique_ptr<ContourListRec> contourList;
    std::unique_ptr<cnContourLabelList> contourLabels;
    // The cells' fans of eight triangles and their range splits.
    fdCellFanStore cellFans;
    // Set by every load; cleared when the cell drawing has been rebuilt.
    bool needsRebuild = true;
    // The cells' style when the fans were built; -1 none.
    int builtBlockStyle = -1;
    // The banks of the stream network, rebuilt on every draw.
    std::shared_ptr<simplecoveragerec> streamBoundary;
    zyl::ETreeItem *activeIndexMap = nullptr;
    fdgridrecord *grid = nullptr;
};

// The current 2-D grid, or none.
extern fdgridrecord *fdCurrentGrid;

// The frames in their order.
std::vector<fdgridframe *> &fdGridFrameList();

// Makes the frame current (none keeps the current one) and answers the
// current frame; a default frame when none was ever made current.
fdgridframe *fdSetCurrentGridFrame(fdgridframe *frame);
