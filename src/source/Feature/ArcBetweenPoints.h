#pragma once

#include "zylng/geometry/Pt.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

struct farcrec;
struct fpointrec;
namespace zyl {
class coveragerec;
}

// A new arc of the active coverage from a_from to a_to, both with their z.
// An end reuses the node already at its location (within the shared XY
// tolerance), else gets a new node. Null when the ends coincide or their
// nodes are already joined.
farcrec *feAddArcBetweenPoints(const Pt3d &a_from, const Pt3d &a_to);

// Adds arcs to one coverage as feAddArcBetweenPoints does, for conversions
// that add many: the end nodes are found through a grid of node locations
// rather than a walk of the node list. The coverage keeps its nodes while
// this is in use.
class feArcsBetweenPoints {
  public:
    explicit feArcsBetweenPoints(zyl::coveragerec &a_coverage);
    farcrec *Add(const Pt3d &a_from, const Pt3d &a_to);

  private:
    using CellKey = std::pair<std::int64_t, std::int64_t>;
    struct CellKeyHash {
        std::size_t operator()(const CellKey &a_key) const;
    };
    // A node and its place in the node list, later ones nearer the tail.
    using PlacedNode = std::pair<std::size_t, fpointrec *>;

    CellKey CellOf(const Pt3d &a_location) const;
    fpointrec *EndNode(const Pt3d &a_location);
    void Remember(fpointrec *a_node);

    zyl::coveragerec &m_coverage;
    double m_cellSize;
    std::size_t m_placed = 0;
    std::unordered_map<CellKey, std::vector<PlacedNode>, CellKeyHash> m_cells;
};
