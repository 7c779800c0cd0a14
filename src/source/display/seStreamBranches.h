#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

struct farcrec;

// The Select Stream Branch tool. A stream arc selects its branch: from the
// top of the branch (walking upstream, stopping below a confluence) every
// arc downstream through every fork flips once. Any other arc flips its
// chain: the arcs of its type connected end to end.

// Walks upstream while there is an upstream stream arc: the most upstream
// arc reached, or with `stopAtConfluence` the arc below the first upstream
// arc whose lower node has two or more downstream stream arcs.
farcrec *seFindBranchTop(farcrec *arc, bool stopAtConfluence);
// Flips the arc and every stream arc downstream of it once; a fresh call
// forgets the arcs an earlier one visited.
void seToggleStreamBranch(farcrec *arc, bool fresh);
// The old selection with the chain of the arc flipped.
void seSelectArcChain(farcrec *arc);
// Selects outward from the arc's end (0 first node, 1 last) the unselected
// arcs of its type, end to end.
void seSelectConnectedArcs(farcrec *arc, int end, bool fresh);
// The arc within 5 pixels of the click: its branch or chain flips; none:
// the miss beep and 0, else 1.
int sePickStreamBranch(const Pt2i &click);
// Every visible arc whose points all lie in the dragged box (edges
// included) or strictly inside the window polygon flips its branch (unless
// the branch's top arc is selected already) or its chain.
void seBoxSelectStreamBranches(const Pt2i &start);
void sePolygonSelectStreamBranches(const std::vector<Pt2i> &polygon);
