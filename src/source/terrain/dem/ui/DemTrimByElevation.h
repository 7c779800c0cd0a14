#pragma once

// DEM > Trim > Elevation...: asks for the highest elevation to keep and
// trims the active DEM to the cells at or below it.
void dmTrimByElevation();
