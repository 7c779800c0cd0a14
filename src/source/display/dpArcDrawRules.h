#pragma once
// The decisions of the arc drawing that need no window: which line attribute
// an arc is drawn with, which arcs get flow arrows and which way they point,
// and which segments run against the flow.
#include "zylng/geometry/Pt.h"

struct farcrec;
namespace zyl {
struct displayattribute;
}

// The line an arc is drawn with: a program-wide attribute, or the storm
// drain links' options attribute. Neither: the arc is not drawn.
struct dpArcLineChoice {
    zyl::displayattribute *attribute = nullptr;
    bool stormDrainLink = false;

    bool Drawn() const { return attribute || stormDrainLink; }
};
// First match wins, by the coverage type, the arc type and the shown flags.
dpArcLineChoice dpChooseArcLine(const farcrec *arc);
// The attribute whose width and style the arc tools' highlight borrows:
// the arc type's own when shown (the KV-4 ones while dpIsKv4ArcShown), with
// no fallback to the generic line; none: no highlight.
const zyl::displayattribute *dpChooseArcHighlightLine(const farcrec *arc);

// The active coverage is a GSSHA coverage and adverse slopes are shown.
bool dpIsAdverseShown();
// The active coverage is a KV-4 Culvert coverage and one of its four arc
// attributes is shown.
bool dpIsKv4ArcShown();

// Whether the Drainage coverage holds features or the active TIN has
// drainage data.
bool dpHasDrainageData();

// Whether the arc gets a flow arrow, and whether it runs with the flow
// (pipes, culverts, centerlines) rather than upstream (streams).
void dpGetArcArrowMode(const farcrec *arc, bool &arrow, bool &alongArc);
// A segment from z to z runs against the flow when it rises (along the
// flow) or falls (upstream) by more than 1e-6.
bool dpIsSegmentAgainstFlow(double zFrom, double zTo, bool alongArc);
// The point half way along the arc's plan length, and the segment holding
// it: its end when along the arc, else its start. False for an arc of no
// length.
bool dpGetArcMidpoint(const farcrec *arc, Pt3d &midpoint, Pt3d &directionVertex, bool alongArc);
