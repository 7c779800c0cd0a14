#pragma once

#include <utility>
#include <vector>

struct tinrecord;
namespace zyl::dem {
class demrecord;
}

// Colour-filled contours: each filled triangle carries its corner values
// into a 1-D colour texture built from the current contour levels and
// colours, so the hardware paints the bands. A texture has few texels, so a
// TIN whose intervals differ in size by large factors is filled in value
// sub-ranges, each with a texture of its own.

// Builds the texture of the whole level range and makes it the current fill
// texture, bound, with blending on. Returns 0.
int cnSetupFillTexture();
// As cnSetupFillTexture for the levels that cover [low, high].
int cnSetupFillTextureRange(double low, double high);

// Cuts the level range wherever an interval is more than ten times the
// smallest one since the previous cut; starts at the first level and ends
// at the last.
void cnBuildFillBreaks();
const std::vector<double> &cnFillBreaks();
// Marks every triangle whose values straddle an inner break (the first such
// break only) and keeps the value span of each break's marked triangles.
void cnCollectBoundaryRanges(tinrecord &tin);
const std::vector<std::pair<double, double>> &cnFillBoundaryRanges();

// Fills the TIN's triangles by their active values: by sub-range first, then
// the triangles on the sub-ranges' boundaries. Leaves `abort` cleared.
void cnFillTin(tinrecord &tin, bool &abort);
// Fills the sampled cells of the active DEM by elevation; it cannot be
// stopped, so `abort` stays cleared.
void cnFillDem(bool &abort);
// The two filled triangles of cell (i, j) and its neighbours one display
// step on, each when its three cells are active.
void cnFillDemCell(zyl::dem::demrecord &dem, int i, int j);
