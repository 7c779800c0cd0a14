#pragma once

#include "source/display/DispOptsPageControls.h"

// A point of the lighting page: the light on the light-position disc
// (within the unit circle) or on the preview canvas (its pixels).
struct dpLightPoint {
    float x = 0;
    float y = 0;
};

// The lighting page's controls and its rules.
namespace dpLightingPage {
inline constexpr int kUseLight = 13;
inline constexpr int kSmooth = 15;
inline constexpr int kAmbientLabel = 19;
inline constexpr int kAmbient = 9;
inline constexpr int kAmbientSlider = 6;
inline constexpr int kPreviewLabel = 17;
inline constexpr int kPreview = 18;

// "Smooth features", the ambient slider and edit and the preview's label
// follow "Use light source".
void UseLightRule(DispOptsPageControls &controls);
// Where a light position shows on a preview of w × h pixels.
dpLightPoint PreviewPointOfPosition(dpLightPoint position, int w, int h);
// The light position of a click at (mx, my) on the preview: inside the
// drawn circle its place, outside it the circle's edge (0.999 of the
// radius) in the click's direction.
dpLightPoint PositionOfClick(int mx, int my, int w, int h);
// Where the preview draws the light, in view units: a point off the unit
// sphere's outline is brought onto it.
dpLightPoint DrawnLightPoint(double x, double y);
} // namespace dpLightingPage
