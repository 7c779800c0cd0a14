#pragma once
// Drawing of the coverages' polygons: filled or outlined by coverage type
// and polygon kind, and their labels.
struct fpolyrec;

// The other visible coverages' polygons first, then the active coverage's,
// after the soil type and land use maps are refreshed. Stops at the first
// Escape key press, with abort set.
void dpFillPolygons(bool &abort);
// The outer loops of the visible coverages' polygons, in list order. Stops
// at the first Escape key press, with abort set.
void dpDrawPolygonOutlines(bool &abort);
// The outer loop with its holes, tessellated.
void dpFillPolygon(const fpolyrec *poly);
// Each loop's segments, closed back to its first point.
void dpOutlinePolygon(const fpolyrec *poly, bool withHoles);
// The active coverage's polygon labels, in the pixel overlay.
void dpDrawPolygonLabels();
