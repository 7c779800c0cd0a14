#pragma once

#include "Shared1/graphics/displayattribute.h"

// The 2-D grid's program-wide display attributes read by the drawing
// (settings section of the 2-D grid display options).

// Inactive cells; while shown, inactive cells and nodes are also labelled
// and marked.
extern zyl::displayattribute g_2Dgridinactivecellatt;
// The (i,j) labels of the grid's cells or nodes.
extern zyl::displayattribute g_2Dgridorientationindicesatt;
