#pragma once
// A small triangulated surface ready for drawing (a filled ellipse is a fan
// of 144 triangles over 73 points): points, normals and texture coordinates,
// triangles that index them, and the extents. The drawing code fills it.

#include "zylng/geometry/Pt.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct gdTriEntry {
    std::array<int, 3> pointIndices{};
    std::array<int, 3> normalIndices{};
    int furtherA = 0;
    std::array<int, 3> textureIndices{};
    int flag = 0; // 4 for an ellipse's triangles
    int furtherB = 0;
};

struct gdTriList {
    int triangleCount = 0;
    int secondCount = 0;
    int pointCount = 0;
    int pointCapacity = 0;
    double minX = 1e40, minY = 1e40, minZ = 1e40;
    double maxX = -1e40, maxY = -1e40, maxZ = -1e40;
    std::vector<gdTriEntry> triangles;
    std::vector<Pt3d> pointCoords;
    std::vector<Pt3d> normals;
    std::vector<Pt2d> textureCoords;
    // What the drawing code keeps beside them, whose meaning is its own.
    std::array<std::vector<double>, 10> furtherArrays;
    std::array<int, 5> indexMarkers{-1, -1, -1, -1, -1};
    std::array<std::int64_t, 3> words{};
    int furtherInt = 0;
};

// A record with its defaults; none, after the out-of-memory report, when the
// memory cannot be had.
std::unique_ptr<gdTriList> gdInitTriList();
// Frees the record with everything it holds; nothing for none.
void gdFreeTriList(std::unique_ptr<gdTriList> &list);
