#pragma once

#include <memory>
#include <string>

namespace zyl::transformer {

class Points;

// The one transform the transform dialog asks for: its kind and every value
// the dialog shows.
struct ChangeGeometry {
    enum Mode { scale = 0, translate = 1, depthsToElevations = 2, rotate = 3 };

    int mode = scale;
    double scaleX = 1.0, scaleY = 1.0, scaleZ = 1.0;
    double translateX = 0, translateY = 0, translateZ = 0;
    double waterSurfaceElevation = 0;
    // In degrees, about the vertical axis through the axis location.
    double angle = 0;
    double axisX = 0, axisY = 0;

    // Empty for a mode that is none of the four.
    std::shared_ptr<Points> MakeTransform() const;
};

// What a scale factor typed for an axis ("X", "Y" or "Z") calls for: a zero
// one (magnitude up to 1e-6) is reset to 1 with an information message, a
// negative one kept with a warning. No message for any other value.
struct ScaleFactorCheck {
    double value;
    // 0 information, 2 warning, -1 none.
    int messageKind;
    std::string message;
};
ScaleFactorCheck CheckScaleFactor(double value, const char *axis);

} // namespace zyl::transformer
