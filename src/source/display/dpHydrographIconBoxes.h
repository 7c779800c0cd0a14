#pragma once

#include <vector>

// The boxes of the hydrograph icons the scene marks in exclusive-or mode,
// in window pixels: left, top, right, bottom (rows running down).
struct dpIconBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// While `g_displayhydroicons` is on and the tree is shown: the box of every
// element of the active tree's shown nodes, and of their items and members,
// that has a plot: anchored at the element's point; a diversion or
// reservoir at its own position when it has one, else at its point moved
// back by the icon height.
std::vector<dpIconBox> dpHydrographIconBoxes();
