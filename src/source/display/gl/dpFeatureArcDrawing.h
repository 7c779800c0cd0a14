#pragma once
// Drawing of the coverages' arcs: their lines by type, flow arrows, ids and
// symbols. Elements of coverages other than the active one take the
// inactive colour.
#include "zylng/geometry/Pt.h"

struct farcrec;

// Makes the arc's line attribute current: false when the arc is not drawn.
// Outside the active coverage the point size becomes the width + 1 and the
// colour the inactive colour.
bool dpApplyArcAttribute(const farcrec *arc, bool activeCoverage);
// Every shown arc of the visible coverages, after refreshing its adverse
// flag. Stops at the first Escape key press, with abort set.
void dpDrawFeatureArcs(bool &abort);
// The arc's polyline in the current attribute; in the active coverage, an
// arc with a flow arrow colours its segments against the flow in the
// adverse colour while that is shown. With vertices, its interior vertices
// as points.
void dpDrawFeatureArc(const farcrec *arc, bool withVertices, bool activeCoverage);
// The arc in black with the width and style of its type, for the arc tools.
void dpDrawArcHighlight(const farcrec *arc);

// The flow arrows half way along the shown arcs, while arc stream arrows
// are on. Stops at the first Escape key press, with abort set.
void dpDrawStreamArrows(bool &abort);
// A filled pixel triangle with its tip on the direction vertex, pointing
// away from the midpoint (world points).
void dpDrawArcArrowhead(const Pt3d &midpoint, const Pt3d &directionVertex);

// The active coverage's arc ids, or cross-section ids where linked.
void dpDrawArcLabels();
void dpDrawArcId(const farcrec *arc);
// False when the arc has no cross-section link.
bool dpDrawCrossSectionId(const farcrec *arc);
// Channel symbols at the label positions, and superlink numbers.
void dpDrawArcSymbols();
