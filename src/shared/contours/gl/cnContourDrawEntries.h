#pragma once

#include <functional>

struct tinrecord;

// The entries through which the display lists draw colour-filled contours of
// TINs and of the active DEM, and the active DEM's line contours. Until the
// fill and DEM contour drivers install their drawing in cnContourDrawHooks,
// nothing is drawn.

void cnFillTin(tinrecord &tin, bool &abort);
void cnFillDem(bool &abort);
// Builds the active DEM's contour list when missing and draws it.
void cnContourAndDrawDem(bool &abort);

struct cnContourDrawHookSet {
    std::function<void(tinrecord &, bool &)> fillTin;
    std::function<void(bool &)> fillDem;
    std::function<void(bool &)> contourAndDrawDem;
};
cnContourDrawHookSet &cnContourDrawHooks();
