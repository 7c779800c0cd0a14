#pragma once

#include <vector>

struct tinrecord;
struct trianglelist;
struct trianglerec;
struct vertexset;

// Swaps diagonals of the triangles of the list by the TIN option's
// optimisation type until a pass swaps none or the user presses Esc
// (`aborted`). With `selectedOnly` only the selected triangles take part, and
// the triangle selection is emptied afterwards. The triangles' marks end at
// 0, 1 or 2.
void tnOptimizeTriangulation(trianglelist &triangles, vertexset &vertices, bool selectedOnly,
                             bool redraw, bool &aborted, tinrecord *tin);
// The passes alone, over the given triangles in their order; those whose
// mark is 0 take part.
void tnOptimizeTriangles(const std::vector<trianglerec *> &triangles, vertexset &vertices,
                         bool redraw, bool &aborted, tinrecord *tin);
