#pragma once
// A basin's area in the area unit of a model. Basins store their area in
// the base unit; each model interface states how many of its area units
// make one base unit in the project's unit system.
struct DrainageUnit;

// The stored area for model kind -1 or any kind above 10; else the stored
// area times the model kind's factor.
double bsGetBasinArea(const DrainageUnit &a_basin, int a_modelKind);
// A model interface sets its factor (1 until it does); kinds outside 0..10
// are ignored.
void bsSetModelAreaFactor(int a_modelKind, double a_factor);
