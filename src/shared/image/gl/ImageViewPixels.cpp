#include "shared/image/gl/ImageViewPixels.h"

#include "Shared1/opengl/View.h"

#include <cmath>

namespace zyl::Image2 {

bool GetViewPixelSize(double box[4], int &width, int &height, double scale) {
    if (!vwHasCurrentView())
        return false;
    // The view answers true when it has no plan box.
    if (vwGetPlanExtents(&box[0], &box[1], &box[2], &box[3]))
        return false;
    double lowX = 0, lowY = 0, highX = 0, highY = 0;
    vwWorldToScreenXYZ(box[0], box[1], 0, lowX, lowY);
    vwWorldToScreenXYZ(box[2], box[3], 0, highX, highY);
    width = int(std::lround(std::fabs(highX - lowX) * scale));
    height = int(std::lround(std::fabs(highY - lowY) * scale));
    return true;
}

} // namespace zyl::Image2
