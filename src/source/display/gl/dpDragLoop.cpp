#include "source/display/gl/dpDragLoop.h"

#include "Shared1/graphics/displayattribute.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/view/vwProjectionKind.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDragInput.h"

#include <optional>

namespace {

Pt3d DragLocationAtPixel(const Pt2i &pixel, const Pt3d &start, const Pt3d &viewStart, bool snap) {
    const bool plan = vwGetProjectionKind() == vwPlanViewKind;
    if (snap && plan) {
        int picked[2] = {pixel.x, pixel.y};
        Pt3d location;
        if (!vwPixelToPlane(picked, location))
            return {location.x, location.y, start.z};
    }
    Pt3d location{vwScreenToWorldX(pixel.x), vwScreenToWorldY(pixel.y), viewStart.z};
    if (plan)
        location.z /= vwGetZMagnification();
    else
        vwUnrotatePoint(location);
    return location;
}

} // namespace

bool dpFollowDrag(const dpDragTarget &target) {
    Pt3d viewStart = target.start;
    vwSetViewBox(viewStart.x, viewStart.y, viewStart.z);
    const bool snap = target.snap || g_snaptogrid;
    std::optional<Pt2i> lastPixel;
    bool moved = false;
    while (dpIsDragButtonDown()) {
        const Pt2i pixel = dpDragCursorPosition();
        if (lastPixel == pixel)
            continue;
        lastPixel = pixel;
        const Pt3d location = DragLocationAtPixel(pixel, target.start, viewStart, snap);
        if (target.accepts && !target.accepts(location))
            continue;
        if (moved)
            target.drawBand();
        target.moveTo(location);
        target.drawBand();
        grFlush();
        moved = true;
    }
    grFlush();
    return moved;
}

void dpSetDragBandColour(const zyl::displayattribute &attribute, bool erase) {
    if (erase)
        grSetColorIndex(grGetBackgroundColor());
    else
        grSetColorRGB(attribute.color);
}
