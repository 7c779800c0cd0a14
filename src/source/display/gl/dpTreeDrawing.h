#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/graphics/displayattribute.h"
#include "zylng/geometry/Pt.h"

struct DrainageUnit;
struct TreeNode;
struct TreeObject;

// The hydrologic tree's symbols, connection lines, diversion arrowheads and
// labels. The element routines run while the tree's list is recorded and
// draw only while the tree is shown; a given colour replaces the
// attributes' (highlights and exclusive-or drags), null keeps them.

void dpDrawTreeOutlet(const TreeObject &outlet, const zyl::Color4 *colour);
void dpDrawTreeBasin(const TreeObject &basin, const zyl::Color4 *colour);
void dpDrawTreeDiversion(const TreeObject &diversion, const zyl::Color4 *colour);

// The line to the downstream element; `node` is the outlet's node when
// known (else searched in the active tree). Returns the outlet's node.
const TreeNode *dpDrawOutletConnection(const TreeObject &outlet, const zyl::Color4 *colour,
                                       const TreeNode *node);
void dpDrawBasinConnection(const TreeObject &basin, const zyl::Color4 *colour);
void dpDrawDiversionConnections(const TreeObject &diversion, const zyl::Color4 *colour);
// The filled arrowhead of a connection from `first` to `second`, pointing
// toward the first (the second with `swap`).
void dpDrawConnectionArrowhead(bool swap, const Pt3d &first, const Pt3d &second);

// Drag-time links: the given colour and line attribute, when given, replace
// the current ones; nothing when the link is absent.
void dpDrawDiversionFromLink(const TreeObject &diversion, const zyl::Color4 *colour,
                             const zyl::displayattribute *line);
void dpDrawDiversionToLink(const TreeObject &diversion, const zyl::Color4 *colour,
                           const zyl::displayattribute *line);
void dpDrawDiversionBothLinks(const TreeObject &diversion, const zyl::Color4 *colour,
                              const zyl::displayattribute *line);
void dpDrawDiversionBasinLink(const TreeObject &element, const zyl::Color4 *colour,
                              const zyl::displayattribute *line);

// The label lists, each paint; only while the tree and its names are shown.
void dpDrawOutletLabels();
void dpDrawBasinLabels();
void dpDrawDiversionLabels();
// One element's labels at once in the colour, while the names are shown,
// whether or not the tree is.
void dpDrawOutletLabelNow(const TreeObject &outlet, const zyl::Color4 &colour);
void dpDrawBasinLabelNow(const TreeObject &basin, const zyl::Color4 &colour);
void dpDrawDiversionLabelNow(const TreeObject &diversion, const zyl::Color4 &colour);

// The basin centroid symbol of the drainage display at a drainage basin's
// centroid, in the current colour.
void dpDrawBasinCentroid(const DrainageUnit &basin);
