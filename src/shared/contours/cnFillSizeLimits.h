#pragma once

struct tinrecord;

// False, after a warning, when the TIN has too many triangles to be filled
// with colour bands; its contours are then drawn as lines.
bool cnTinFillSizeOk(const tinrecord &tin);
// Raises the DEM display step so that the active DEM's sampled cells stay
// within what a fill can hold; true.
bool cnAdjustDemStride();
