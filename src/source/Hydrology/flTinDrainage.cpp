#include "source/Hydrology/flTinDrainage.h"

#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flStreamSegment.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"

bool flHasDrainageData(const tinrecord &tin) { return tin.drainage != nullptr; }

// No vertex carries drainage data yet, so none is a pit.
bool flVertexIsPit(const vertexrec &) { return false; }

bool flClassifyEdge(const trianglerec *, const trianglerec *, const vertexrec *, int, int) {
    return false;
}

std::vector<flFlowPath> flGetVertexFlowPaths(const vertexrec &) { return {}; }

std::vector<vertexrec *> flGetVertexDrainageLinks(const vertexrec &) { return {}; }

bool flGetVertexTerminusName(const vertexrec &, std::string &) { return false; }

bool flGetTriangleBasinId(const trianglerec &triangle, std::int32_t &basinId) {
    const flTinDrainageData *drainage = flTinDrainage().get();
    if (!drainage)
        return false;
    for (const flTinDrainageTriangle &entry : drainage->triangles)
        if (entry.triangle == &triangle && entry.basin < drainage->basins.size()) {
            basinId = drainage->basins[entry.basin].id;
            return true;
        }
    return false;
}

void flVisitBasinBoundaryEdges(
    const tinrecord &tin, const std::function<bool(std::int32_t)> &wantedBasin,
    const std::function<void(const vertexrec *, const vertexrec *)> &visit) {
    for (trianglerec *triangle = tin.triangles.head; triangle; triangle = triangle->next) {
        std::int32_t unit = 0;
        if (!flGetTriangleBasinId(*triangle, unit) || !wantedBasin(unit))
            continue;
        for (int edge = 0; edge < 3; ++edge) {
            const trianglerec *across = trGetNeighbour(triangle, edge);
            std::int32_t acrossUnit = 0;
            if (across && flGetTriangleBasinId(*across, acrossUnit) && acrossUnit == unit)
                continue;
            visit(trCorner(triangle, edge), trCorner(triangle, (edge + 1) % 3));
        }
    }
}

bool trGetSoilLandIds(const trianglerec &, std::int32_t &, std::int32_t &) { return false; }

bool flIsChannelVertex(const vertexrec &) { return false; }

std::vector<flStreamSegment> flGetVertexStreamSegments(const vertexrec &) { return {}; }

bool flIsStreamEnd(const vertexrec &) { return false; }

std::vector<const Terminus *> flGetTinDrainageOutlets(const tinrecord &tin) {
    std::vector<const Terminus *> outlets;
    const HydroTree *tree = tiGetActiveTree();
    if (!tree || !flHasDrainageData(tin))
        return outlets;
    for (const auto &outlet : tree->outlets)
        if (outlet && outlet->vertex)
            outlets.push_back(outlet.get());
    return outlets;
}

bool trIsDesignatedFlat(const trianglerec *) { return false; }

bool vrTouchesDesignatedFlat(const vertexrec &) { return false; }

bool flVertexHasStreamsOrOutlets(const vertexrec &) { return false; }

// Without drainage data there is no descent to trace.
bool trSteepestDescentExit(const trianglerec *, flDescentExit &) { return false; }

std::unique_ptr<flTinDrainageData> &flTinDrainage() {
    static std::unique_ptr<flTinDrainageData> drainage;
    return drainage;
}

bool &flTinBasinDataMark() {
    static bool mark = false;
    return mark;
}

bool &flCoverageBasinDataMark() {
    static bool mark = false;
    return mark;
}
