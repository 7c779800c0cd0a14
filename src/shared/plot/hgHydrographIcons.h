#pragma once

// The width in pixels (22 at start) of the hydrograph icons drawn up and
// right of the hydrologic tree's outlets while `g_displayhydroicons` shows
// them.
extern int HydrographIconWidth;
// Their height in pixels, 22 at start.
extern int HydrographIconHeight;
