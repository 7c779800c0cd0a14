#include "source/display/dpLightingPageRules.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LightingPageRules, AClickOutsideTheSpherePutsTheLightOnItsEdge) {
    // A 200 × 200 preview: the circle has a radius of 97 pixels.
    const dpLightPoint outside = dpLightingPage::PositionOfClick(200, 100, 200, 200);
    EXPECT_FLOAT_EQ(outside.x, 0.999f);
    EXPECT_NEAR(outside.y, 0.0, 1e-6);
    const dpLightPoint corner = dpLightingPage::PositionOfClick(0, 0, 200, 200);
    EXPECT_NEAR(std::hypot(corner.x, corner.y), 0.999, 1e-6);
    EXPECT_NEAR(corner.x, -0.999 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(corner.y, 0.999 / std::sqrt(2.0), 1e-6) << "up is positive";

    // 400 × 400: a radius of 194 pixels.
    const dpLightPoint inside = dpLightingPage::PositionOfClick(297, 103, 400, 400);
    EXPECT_FLOAT_EQ(inside.x, 0.5f);
    EXPECT_FLOAT_EQ(inside.y, 0.5f);
    const dpLightPoint centre = dpLightingPage::PositionOfClick(100, 100, 200, 200);
    EXPECT_FLOAT_EQ(centre.x, 0.0f);
    EXPECT_FLOAT_EQ(centre.y, 0.0f);
}

TEST(LightingPageRules, ThePreviewPointAndTheDrawnPoint) {
    const dpLightPoint shown = dpLightingPage::PreviewPointOfPosition({0.5f, -1.0f}, 200, 100);
    EXPECT_FLOAT_EQ(shown.x, 145.0f);
    EXPECT_FLOAT_EQ(shown.y, 95.0f);
    const dpLightPoint far = dpLightingPage::DrawnLightPoint(3.0, 4.0);
    EXPECT_FLOAT_EQ(far.x, 0.6f);
    EXPECT_FLOAT_EQ(far.y, 0.8f);
    const dpLightPoint near = dpLightingPage::DrawnLightPoint(0.3, -0.4);
    EXPECT_FLOAT_EQ(near.x, 0.3f);
    EXPECT_FLOAT_EQ(near.y, -0.4f);
}

TEST(LightingPageRules, TheLightSwitchEnablesItsControls) {
    for (const bool on : {true, false}) {
        DispOptsPageControls controls;
        controls.checked[dpLightingPage::kUseLight] = on;
        dpLightingPage::UseLightRule(controls);
        for (int id : {dpLightingPage::kSmooth, dpLightingPage::kPreviewLabel,
                       dpLightingPage::kAmbientSlider, dpLightingPage::kAmbient})
            EXPECT_EQ(controls.enabled[id], on) << id;
    }
}
