#pragma once

// The program-wide stream-arrow switch of arcs and the transparency of
// filled feature polygons (a percentage). Each returns the value, after
// storing `value` first when `store` is set.
bool dpArcStreamArrows(bool value, bool store);
int dpFeaturePolygonTransparency(int value, bool store);
