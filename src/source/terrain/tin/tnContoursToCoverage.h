#pragma once

struct tinrecord;
namespace zyl {
class coveragerec;
}

// Adds the TIN's contour lines to the coverage as arcs and makes the
// coverage active. A shown TIN with triangles but no contour list has one
// built for its active dataset first; without a TIN, or when no lines can
// be had, the coverage is left alone.
void tnContoursToCoverage(tinrecord *tin, zyl::coveragerec &coverage);

// A new coverage "new coverage" of the general type holding the active
// TIN's contour lines as arcs.
void tnContoursToNewCoverage();
