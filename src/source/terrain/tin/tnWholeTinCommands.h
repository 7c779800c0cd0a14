#pragma once

// Commands that change the active TIN as a whole.

// TIN > Fill: a TIN in each selected polygon of the active coverage, merged
// with the active TIN (the later ones winning where they overlap) under the
// active TIN's name.
void tnFillPolygons();
// TIN > Optimize Triangulation on the active TIN, restricted to the selected
// triangles when there are any.
void tnOptimizeTriangulationCommand();
// TIN > Data > Map Elevations: the active scalar dataset becomes the
// displayed one and the vertices' elevations.
void tnMapElevations();
