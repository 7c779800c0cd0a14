#pragma once

// The hydrograph icons drawn up and right of the hydrologic tree's outlets:
// whether they are shown (settings section "HEC-1", "g_displayhydroicons",
// off at start) and their width in pixels (22 at start).
extern bool g_displayhydroicons;
extern int HydrographIconWidth;
