#pragma once

// TIN > Interpolate > to TIN: asks which of the other TINs takes the active
// TIN's elevations and interpolates them; false when cancelled or stopped.
bool tnInterpolateToTinCommand();
