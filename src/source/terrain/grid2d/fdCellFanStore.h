#pragma once

#include "zylng/geometry/Pt.h"

#include <array>
#include <cstdint>
#include <vector>

// The cell fans of a 2-D grid frame in flat arrays. A fan that is the
// lattice's own eight triangles (or those triangles flattened to the
// centre's elevation) is not stored at all: it is read from the lattice
// when drawn, so a large grid costs a byte per cell. Only the cells whose
// triangles a range split cut keep their polygons here.
struct fdCellFanStore {
    enum Kind : std::uint8_t {
        // Inactive, or not built.
        NoFan = 0,
        // The lattice's eight triangles.
        LatticeFan = 1,
        // The same, every vertex at the centre's elevation, normals upward.
        FlatFan = 2,
        // The polygons stored below.
        StoredPolys = 3,
    };
    // One per cell, rows from the top.
    std::vector<std::uint8_t> kinds;
    // For a cell of stored polygons: its first polygon and their number.
    std::vector<std::uint32_t> firstPoly;
    std::vector<std::uint32_t> polyCounts;
    // Per stored polygon: its list (0 fan, 1 above range, 2 below range),
    // its codes and the start of its vertices (one more entry at the end).
    std::vector<std::uint8_t> polyLists;
    std::vector<std::array<int, 2>> polyCodes;
    std::vector<std::uint32_t> polyFirstVertex{0};
    // x, y, z and the value of each stored vertex, and its normal.
    std::vector<std::array<double, 4>> points;
    std::vector<Pt3d> normals;
};
