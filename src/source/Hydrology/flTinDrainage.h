#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct flStreamSegment;
struct Terminus;
struct tinrecord;
struct trianglerec;
struct vertexrec;

// What the TIN drawing asks of the TIN drainage. Drainage is not computed
// on TINs yet, so every TIN answers that it has none.

bool flHasDrainageData(const tinrecord &tin);
bool flVertexIsPit(const vertexrec &vertex);
// Whether the edge of the triangle from the vertex, towards the neighbour,
// is a channel edge (ridge 0) or a ridge edge (ridge 1) for the orientation.
bool flClassifyEdge(const trianglerec *neighbour, const trianglerec *triangle,
                    const vertexrec *vertex, int orientation, int ridge);

// The basin (drainage unit) that the triangle's drainage data names; false
// when it names none or the TIN has no drainage data.
bool flGetTriangleBasinId(const trianglerec &triangle, std::int32_t &basinId);
// Each edge of a triangle of a wanted basin that lies on the TIN's boundary
// or next to a triangle of another (or no) basin, by its two corners.
void flVisitBasinBoundaryEdges(
    const tinrecord &tin, const std::function<bool(std::int32_t)> &wantedBasin,
    const std::function<void(const vertexrec *, const vertexrec *)> &visit);
// The soil type and land use ids of the triangle's soil and land-use record,
// which comes with the drainage data; false when it has none.
bool trGetSoilLandIds(const trianglerec &triangle, std::int32_t &soilId, std::int32_t &landId);

// The stream segments of the vertex's stream record; none without one.
std::vector<flStreamSegment> flGetVertexStreamSegments(const vertexrec &vertex);
// Whether a stream ends at the vertex.
bool flIsStreamEnd(const vertexrec &vertex);
// The outlets of the TIN's drainage: the active tree's outlets at a vertex,
// while the TIN has drainage data.
std::vector<const Terminus *> flGetTinDrainageOutlets(const tinrecord &tin);

// Whether the vertex's drainage data marks it as a channel vertex.
bool flIsChannelVertex(const vertexrec &vertex);

// Whether the triangle is a flat that the drainage analysis designated and
// the TIN repairs leave alone.
bool trIsDesignatedFlat(const trianglerec *triangle);
// Whether any triangle around the vertex is a designated flat.
bool vrTouchesDesignatedFlat(const vertexrec &vertex);
// Whether drainage streams or outlets are attached to the vertex.
bool flVertexHasStreamsOrOutlets(const vertexrec &vertex);

// Where the steepest descent from a triangle's centroid leaves it: across
// the edge between two corners at a point, or through a corner.
struct flDescentExit {
    enum Kind { Edge = 0, Corner = 2, DesignatedFlat = 3 } kind = Edge;
    vertexrec *edgeStart = nullptr;
    vertexrec *edgeEnd = nullptr;
    vertexrec *corner = nullptr;
    double x = 0, y = 0, z = 0;
};
// False when the descent cannot be traced.
bool trSteepestDescentExit(const trianglerec *triangle, flDescentExit &exit);

// One outgoing flow path of a vertex: where it ends.
struct flFlowPath {
    const vertexrec *end = nullptr;
};
std::vector<flFlowPath> flGetVertexFlowPaths(const vertexrec &vertex);
// The vertices the vertex's drainage links lead to.
std::vector<vertexrec *> flGetVertexDrainageLinks(const vertexrec &vertex);
// The name of the drainage object (terminus) the vertex links to; false
// when it links to none.
bool flGetVertexTerminusName(const vertexrec &vertex, std::string &name);

// The TIN drainage data as the flow-distance drawing reads it: the basins
// with their largest flow distance, one of them the outer basin, and the
// drainage triangles with their basin (an index into the basins) and flow
// distance. Absent until drainage is computed on a TIN.
struct flTinDrainageBasin {
    double maxFlowDistance = 0;
    // The basin number, as the hydrologic tree's basins are numbered.
    std::int32_t id = 0;
};
struct flTinDrainageTriangle {
    const trianglerec *triangle = nullptr;
    std::size_t basin = 0;
    double flowDistance = 0;
};
struct flTinDrainageData {
    std::vector<flTinDrainageBasin> basins;
    std::size_t outerBasin = 0;
    std::vector<flTinDrainageTriangle> triangles;
};
std::unique_ptr<flTinDrainageData> &flTinDrainage();

// Set when drainage data is computed for the TIN's basins (for the drainage
// coverage's basins); cleared when a project is read.
bool &flTinBasinDataMark();
bool &flCoverageBasinDataMark();
