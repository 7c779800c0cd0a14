#include "source/display/dpLightingPageRules.h"

#include <cmath>

namespace dpLightingPage {

namespace {
// The sphere's circle takes this share of the preview's width.
constexpr double kPreviewCircleShare = 0.485;
} // namespace

void UseLightRule(DispOptsPageControls &controls) {
    controls.Enable({kSmooth, kPreviewLabel, kAmbientSlider, kAmbient},
                    controls.IsChecked(kUseLight));
}

dpLightPoint PreviewPointOfPosition(dpLightPoint position, int w, int h) {
    return {static_cast<float>((position.x * 0.9 + 1) * w * 0.5),
            static_cast<float>((1 - position.y * 0.9) * h * 0.5)};
}

dpLightPoint PositionOfClick(int mx, int my, int w, int h) {
    const double x = mx - w / 2.0;
    const double c = h / 2.0 - my;
    const double radius = kPreviewCircleShare * w;
    if (std::sqrt(x * x + c * c) - radius > 0.000001) {
        const double angle = std::atan2(c, x);
        return {static_cast<float>(std::cos(angle) * 0.999),
                static_cast<float>(std::sin(angle) * 0.999)};
    }
    return {static_cast<float>(x / radius), static_cast<float>(c / (kPreviewCircleShare * h))};
}

dpLightPoint DrawnLightPoint(double x, double y) {
    const double distance = std::sqrt(x * x + y * y);
    if (distance - 1 > 0.000001) {
        x /= distance;
        y /= distance;
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace dpLightingPage
