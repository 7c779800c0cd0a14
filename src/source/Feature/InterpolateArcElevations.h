#pragma once
// Interpolate Between Nodes: the interior vertices of arcs take elevations
// that run linearly, by plan distance along the arc, from the first node's
// elevation to the last node's.
#include <vector>

struct farcrec;

// Each arc in list order; arcs without vertices, and arcs whose points all
// share one plan location, stay as they are.
void feInterpolateArcElevations(const std::vector<farcrec *> &a_arcs);
