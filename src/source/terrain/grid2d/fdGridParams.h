#pragma once

#include <vector>

struct fpolyrec;

// What a new 2-D grid is made from: where it lies, how its cells are spaced,
// where its values live and whether it is meant for GSSHA.
struct fdgridparams {
    int reserved = -1;
    // 1 cell-centred, 0 mesh-centred.
    int gridType = 1;
    int iAxis = -2;
    int jAxis = 1;
    int kAxis = 0;
    int numCellsX = 10;
    int numCellsY = 10;
    int numCellsZ = 4;
    // 0 spacing by the number of cells, 1 by the base cell size.
    int xSizeMode = 0;
    int ySizeMode = 0;
    int reserved2 = 0;
    bool forGssha = false;
    double xBegin = 0, yBegin = 0, zBegin = 0, xEnd = 0, yEnd = 0, zEnd = 0;
    // Given edges; when any is set, creation takes them as they are.
    std::vector<double> xSteps, ySteps, zSteps;
    double biasX = 1.0, biasY = 1.0, biasZ = 1.0;
    double baseSizeX = 10, baseSizeY = 10, baseSizeZ = 4;
    double limitSizeX = 50, limitSizeY = 50, limitSizeZ = 20;
    double planeValue = 1.0;
    // 0 the data extents, 1 the scatter set's bounds, 2 the existing grid.
    int source = 0;
    // Their inside is activated after creation.
    std::vector<fpolyrec *> boundaryPolygons;
};
