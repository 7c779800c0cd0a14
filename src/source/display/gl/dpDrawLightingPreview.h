#pragma once

#include "source/display/dpLightingPageRules.h"

// The lighting page's preview, drawn into the current canvas: a white unit
// sphere lit as the page's controls say, filled while the light is on (a
// silhouette otherwise), and the light as a green point on it while on.
// `previewPoint` is where the light shows, in the canvas's pixels.
void dpDrawLightingPreview(bool lightOn, bool smooth, double ambient, double diffuse,
                           dpLightPoint position, dpLightPoint previewPoint);
