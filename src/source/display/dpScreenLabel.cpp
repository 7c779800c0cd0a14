#include "source/display/dpScreenLabel.h"

#include "shared/view/vwViewTransform.h"

Pt3d dpWorldToScreenPoint(const Pt3d &world) {
    double sx = 0, sy = 0;
    vwWorldToScreen(world, sx, sy);
    return Pt3d(sx, sy, 0);
}
