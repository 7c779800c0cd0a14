#include "shared/datasets/ChangeGeometry.h"

#include "Shared1/latlon/Transformers.h"

#include <cmath>

namespace zyl::transformer {

std::shared_ptr<Points> ChangeGeometry::MakeTransform() const {
    switch (mode) {
    case scale:
        return std::make_shared<Scale>(Pt3d(scaleX, scaleY, scaleZ));
    case translate:
        return std::make_shared<Translate>(Pt3d(translateX, translateY, translateZ));
    case depthsToElevations:
        return std::make_shared<DepthToElev>(waterSurfaceElevation);
    case rotate:
        return std::make_shared<Rotate>(angle * 0.017453292519943295, Pt3d(axisX, axisY, 0));
    default:
        return {};
    }
}

ScaleFactorCheck CheckScaleFactor(double value, const char *axis) {
    if (std::fabs(value) <= 0.000001)
        return {1.0, 0,
                std::string("A ") + axis +
                    " scale equal to zero is invalid.  The scale has been reset to 1.0"};
    if (value < 0)
        return {value, 2, "A negative scale will mirror your data."};
    return {value, -1, ""};
}

} // namespace zyl::transformer
