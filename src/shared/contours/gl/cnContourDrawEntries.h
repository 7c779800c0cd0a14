#pragma once

#include <functional>

struct tinrecord;

// The entries through which the display lists draw line and colour-filled
// contours of TINs and of the active DEM, and the size checks of the fills.
// Until the contour construction and fill code installs its drawing in
// cnContourDrawHooks, the checks pass and nothing is drawn.

// False when the TIN has too many triangles to colour-fill.
bool cnTinFillSizeOk(const tinrecord &tin);
// Raises the DEM display step for very large DEMs; always true.
bool cnAdjustDemStride();
// Builds the TIN's contour list when missing and draws it.
void cnContourAndDrawTin(tinrecord &tin, bool &abort);
// The TIN's and the active DEM's filled contours.
void cnFillTin(tinrecord &tin, bool &abort);
void cnFillDem(bool &abort);
// Builds the active DEM's contour list when missing and draws it.
void cnContourAndDrawDem(bool &abort);

struct cnContourDrawHookSet {
    std::function<bool(const tinrecord &)> tinFillSizeOk;
    std::function<bool()> adjustDemStride;
    std::function<void(tinrecord &, bool &)> contourAndDrawTin;
    std::function<void(tinrecord &, bool &)> fillTin;
    std::function<void(bool &)> fillDem;
    std::function<void(bool &)> contourAndDrawDem;
};
cnContourDrawHookSet &cnContourDrawHooks();
