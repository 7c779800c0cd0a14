#pragma once

namespace zyl {

// The current (display) system in the settings section "Coords": written
// with a_write, else read back (a fresh installation gets a local system in
// the locale's units). Reading also keeps the projection engine's current
// projection equal to the display system from then on.
void LaCoordSysSettings(bool a_write);

} // namespace zyl
