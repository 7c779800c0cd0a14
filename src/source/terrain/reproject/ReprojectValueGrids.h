#pragma once

namespace zyl {
class LaCoordinateSystem;
}

// Resample a value grid into the target system by its cell centres, keeping
// its column and row counts; nothing without the grid.
void ReprojectRainfallGrid(const zyl::LaCoordinateSystem &a_from,
                           const zyl::LaCoordinateSystem &a_to);
void ReprojectSoilTypeGrid(const zyl::LaCoordinateSystem &a_from,
                           const zyl::LaCoordinateSystem &a_to);
void ReprojectLandUseGrid(const zyl::LaCoordinateSystem &a_from,
                          const zyl::LaCoordinateSystem &a_to);

// The explorer's conversions: the grid carries no system, so it goes from
// the display system into the one the user picks.
void ReprojectRainfallGridObject();
void ReprojectSoilTypeGridObject();
void ReprojectLandUseGridObject();
