#pragma once

#include <string>
#include <vector>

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
