#include "source/display/gl/dpDrawLightingPreview.h"

#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grBodies.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grLighting.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/view/vwViewTransform.h"

namespace {
// The view's box around the unit sphere, on all three axes.
constexpr double kLightingPreviewBox = 1.03;
} // namespace

void dpDrawLightingPreview(bool lightOn, bool smooth, double ambient, double diffuse,
                           dpLightPoint position, dpLightPoint previewPoint) {
    constexpr int kPlanView = 2;
    vwSetStandardView(kPlanView);
    vwFitViewToBox(1, true, -kLightingPreviewBox, -kLightingPreviewBox, -kLightingPreviewBox,
                   kLightingPreviewBox, kLightingPreviewBox, kLightingPreviewBox, false);
    grSetLights(lightOn, smooth, ambient, diffuse, {position.x, position.y}, false, 0.0, 0, true, 0,
                nullptr);
    grApplyLighting();
    const zyl::Color4 white{255, 255, 255, 0};
    grDrawSphere(1.0, Pt3d(0, 0, 0), &white, lightOn, false, 0.0);
    if (!lightOn)
        return;
    grSetColorRGB(zyl::Color4{0, 255, 0, 0});
    grSetPointSize(2.5);
    const dpLightPoint drawn = dpLightingPage::DrawnLightPoint(vwScreenToWorldX(previewPoint.x),
                                                               vwScreenToWorldY(previewPoint.y));
    grDisableLighting();
    // Above the sphere, so that depth keeps it in front.
    grDrawPointAt(drawn.x, drawn.y, kLightingPreviewBox, 2);
}
