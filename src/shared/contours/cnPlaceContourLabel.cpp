#include "shared/contours/cnPlaceContourLabel.h"

#include "shared/contours/cnContourLabels.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/scatter/inInterpolation.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/grid2d/fdGridPoints.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnLocate.h"

#include <new>
#include <vector>

namespace {

enum class cnLinkResult { Added, Duplicate, OutOfMemory };

// Adds the label unless its place is taken, redrawing when it was added.
// Running out of memory is reported under the routine's name.
cnLinkResult cnLinkClickedLabel(const Pt3d &position, double value, cnContourLabelList &labels,
                                const char *routine) {
    try {
        cnContourLabel label;
        label.position = position;
        label.value = value;
        if (!cnAddLabelUnlessDuplicate(label, labels))
            return cnLinkResult::Duplicate;
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory(routine);
        return cnLinkResult::OutOfMemory;
    }
    RequestGraphicsRefresh();
    return cnLinkResult::Added;
}

// The active cell of the current grid frame under the world point, if any.
const fdcellrec *cnActiveGridCellAt(const fdgridframe *frame, const Pt3d &world) {
    int row = 0;
    int col = 0;
    if (!frame || frame->grid != fdCurrentGrid || frame->latticeRows < 3 ||
        !fdIndexMapCellAtPoint(frame, world.x, world.y, row, col))
        return nullptr;
    const fdcellrec *cell = fdGetCell(frame->grid, row, col);
    return cell && cell->active ? cell : nullptr;
}

} // namespace

bool cnPlaceContourLabel(int screenX, int screenY, cnContourLabelList &labels) {
    Pt3d world;
    const bool hidden = vwIsPointHidden(Pt2i(screenX, screenY), world);
    const tinrecord *tin = tnGetActiveTin();
    trianglerec *triangle = nullptr;
    bool notFound = true;
    if (!hidden && tin && tin->triangles.head)
        tnFindTriangle(tin->triangles, triangle, world.x, world.y, notFound);
    if (notFound || !triangle) {
        gnBeep();
        return false;
    }
    const double z = inPlaneZ(triangle, world.x, world.y);
    const double level = cnSnapToLevel(cnGetCurrentContourOptions()->values, z);
    return cnLinkClickedLabel(Pt3d(world.x, world.y, z), level, labels, "cnPlaceContourLabel") ==
           cnLinkResult::Added;
}

bool cnPlaceGridContourLabel(int screenX, int screenY, cnContourLabelList &labels) {
    if (!fdCurrentGrid || !fdCurrentGrid->scalarlist.GetActiveFunction()) {
        gnBeep();
        return false;
    }
    Pt3d world;
    const fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    if (vwIsPointHidden(Pt2i(screenX, screenY), world) || !cnActiveGridCellAt(frame, world)) {
        gnBeep();
        return false;
    }
    const double z = fdValueAtPoint(frame, world.x, world.y);
    const double level = cnSnapToGridLevel(cnGetCurrentContourOptions()->values, z);
    return cnLinkClickedLabel(Pt3d(world.x, world.y, z), level, labels, "cnPlaceContourLabel") !=
           cnLinkResult::OutOfMemory;
}

bool cnPlaceDEMContourLabel(int screenX, int screenY, cnContourLabelList &labels) {
    Pt3d world;
    const bool hidden = vwIsPointHidden(Pt2i(screenX, screenY), world);
    const auto dem = zyl::dem::GetActiveDem();
    const zyl::dem::DemCellHit cell =
        dem && !hidden ? dem->CellAt(world.x, world.y) : zyl::dem::DemCellHit();
    if (cell.noData) {
        gnBeep();
        return false;
    }
    const double z = dem->CellCornerValues(cell.col, cell.row, world.x, world.y);
    const double level = cnSnapToLevel(cnGetGlobalContourOptions()->values, z);
    return cnLinkClickedLabel(Pt3d(world.x, world.y, z), level, labels, "cnPlaceDEMContourLabel") ==
           cnLinkResult::Added;
}
