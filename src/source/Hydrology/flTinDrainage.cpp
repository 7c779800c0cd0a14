#include "source/Hydrology/flTinDrainage.h"

#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flStreamSegment.h"
#include "source/terrain/tin/tinrecord.h"

bool flHasDrainageData(const tinrecord &tin) { return tin.drainage != nullptr; }

// No vertex carries drainage data yet, so none is a pit.
bool flVertexIsPit(const vertexrec &) { return false; }

bool flClassifyEdge(const trianglerec *, const trianglerec *, const vertexrec *, int, int) {
    return false;
}

std::vector<flFlowPath> flGetVertexFlowPaths(const vertexrec &) { return {}; }

std::vector<vertexrec *> flGetVertexDrainageLinks(const vertexrec &) { return {}; }

bool flGetVertexTerminusName(const vertexrec &, std::string &) { return false; }

bool flGetTriangleBasinId(const trianglerec &, std::int32_t &) { return false; }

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
