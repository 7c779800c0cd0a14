#pragma once

#include <memory>

namespace zyl {
class LaCoordinateSystem;
namespace dem {
class demrecord;
}
} // namespace zyl

// Resamples the DEM into the target system by its cell centres and puts the
// new DEM, named with " (Converted)", in its place in the DEM list (active
// when the old one was). Returns the new DEM, or the given one when it
// could not be converted. The caller declares the new DEM's system.
std::shared_ptr<zyl::dem::demrecord>
ReprojectDem(std::shared_ptr<zyl::dem::demrecord> &a_out, const zyl::LaCoordinateSystem &a_from,
             const zyl::LaCoordinateSystem &a_to,
             const std::shared_ptr<zyl::dem::demrecord> &a_dem);

// The explorer's and the importers' DEM conversion: from the DEM's own
// system into the one the user picks (a_ask) or the display system. The
// holder takes the result.
void ReprojectDemObject(std::shared_ptr<zyl::dem::demrecord> &a_dem, bool a_ask);
