#pragma once
// Drawing of the coverages' nodes and points: as points or special symbols,
// their ids, the typed points (outlets, route points, storm-drain nodes,
// link breaks), superjunction numbers and the rain gages' datasets.
// Elements of coverages other than the active one take the inactive colour.
struct fpointrec;

// Nodes with attribute records, nodes without (as arc points) and free
// points of every visible coverage. Stops at the first Escape key press,
// with abort set.
void dpDrawFeaturePoints(bool &abort);
// One node or point, for selection and editing.
void dpDrawFeaturePoint(const fpointrec *point, bool inactive);
// Draws the special symbol the point qualifies for, if any; true when it
// drew.
bool dpDrawSpecialPointSymbol(const fpointrec *point);

void dpDrawFeaturePointIds();
void dpDrawOutletPoints();
void dpDrawRoutePoints();
void dpDrawSwmmNodes();
void dpDrawLinkBreaks();
void dpDrawSuperJunctionNumbers();
void dpDrawRainGageDatasets();
