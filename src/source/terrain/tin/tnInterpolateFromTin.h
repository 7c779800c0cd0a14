#pragma once

struct tinrecord;
namespace zyl {
class coveragerec;
}

// Elevations carried from the active TIN to other data: a point takes the
// height of the plane of the first triangle (in list order) holding it, and
// a point outside the active TIN keeps its z. Both stop without change when
// the active TIN's check of vertices without triangles is cancelled.

// Interpolate > to TIN: the target's vertices; its elevation dataset is then
// rebuilt. False when stopped or without an active TIN.
bool tnInterpolateElevationsCommand(tinrecord *target);
// Interpolate > to Feature Objects: the coverage's free points, then its
// nodes; arc vertices stay.
void tnInterpolateToCoverage(zyl::coveragerec *coverage);
