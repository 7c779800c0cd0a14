#include "shared/contours/cnPlaceContourLabel.h"

#include "shared/contours/cnContourLabels.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/scatter/inInterpolation.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnLocate.h"

#include <new>
#include <vector>

namespace {

// Adds the label unless its place is taken, redrawing when it was added.
// Running out of memory is reported under the routine's name.
bool cnLinkClickedLabel(const Pt3d &position, double value, cnContourLabelList &labels,
                        const char *routine) {
    try {
        cnContourLabel label;
        label.position = position;
        label.value = value;
        if (!cnAddLabelUnlessDuplicate(label, labels))
            return false;
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory(routine);
        return false;
    }
    RequestGraphicsRefresh();
    return true;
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
    return cnLinkClickedLabel(Pt3d(world.x, world.y, z), level, labels, "cnPlaceContourLabel");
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
    return cnLinkClickedLabel(Pt3d(world.x, world.y, z), level, labels, "cnPlaceDEMContourLabel");
}
