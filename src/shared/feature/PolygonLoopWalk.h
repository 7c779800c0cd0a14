#pragma once
// Walking one closed loop of arcs from a start node, and reading a walked
// loop back. Steps of the polygon builder.
#include "shared/feature/PolygonBuildState.h"

#include <vector>

namespace polygon_build {

// Walks one loop from the start node in mode 'o' (an outer loop) or 'i' (a
// hole); 0 on success, 1 on failure.
int feiTraceLoop(PolygonBuild &a_build, fpointrec *a_start, char a_mode);

// One walked loop read back: its arcs in travel order with their sense and
// its points, each once.
struct WalkedLoop {
    std::vector<farcrec *> arcs;
    std::vector<bool> reversed;
    std::vector<Pt3d> points;
};
WalkedLoop feiCollectLoopPoints(PolygonBuild &a_build, fpointrec *a_start);

} // namespace polygon_build
