#pragma once
// What the coordinate-system targets do with a system they have read.
#include "Shared1/latlon/GmProjection.h"

namespace yvd_fuzz {

// Keeps the projection engine's reports of refused texts out of the log.
void SilenceProjectionMessages();

// Writes the system back as WKT and converts a point from geographic WGS 84
// into it and back.
void UseProjection(const GmProjection &record);

} // namespace yvd_fuzz
