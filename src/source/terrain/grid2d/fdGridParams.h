#pragma once

#include "zylng/geometry/Pt.h"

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

// Fills the record with its defaults over the extents of the source: 0 the
// selected polygons, the grid or a default box (asking whether the grid is
// for GSSHA when `ask`, or making it so when `force`), 1 the active scatter
// set widened by a tenth, 2 the active grid.
void fdAskGridForGssha(fdgridparams &params, int source, bool ask, bool force);
// The extents of the active coverage's selected polygons (which come back in
// `polygons`), else of the active grid, else 0 ... 100 by 0 ... 100 by
// 0 ... 40; false only for that default box.
bool fdGetDataExtents(Pt3d &min, Pt3d &max, std::vector<fpolyrec *> &polygons);
// The square size of `count` cells across the polygon's (else the data's)
// x extent; the y count of that size comes back.
int fdGetCellSizeForCount(const fpolyrec *polygon, int count, double &size);
void fdGetCellCountsForSize(const fpolyrec *polygon, double size, int &countX, int &countY);
// Whether a base-size spacing along `dimension` ("X", "Y") can be built;
// shows the errors of the values that cannot.
bool fdiCheckBias(const char *dimension, double begin, double end, double bias, double base,
                  double limit);
// Shows the errors of the record; a valid GSSHA record is made square-celled.
bool fdValidateGridParams(fdgridparams &params);
