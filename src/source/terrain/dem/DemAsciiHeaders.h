#pragma once

#include "source/terrain/dem/DemImportState.h"

#include <string>

namespace zyl {
class EAsciiFileReader;
}

// Header readers of the text-headed rasters: Arc ASCII grids, GridFloat
// ".hdr" files and GRASS ASCII grids.

enum : int {
    kArcNcols,
    kArcNrows,
    kArcXllcorner,
    kArcXllcenter,
    kArcYllcorner,
    kArcYllcenter,
    kArcCellsize,
    kArcXdim,
    kArcYdim,
    kArcNodataValue,
    kArcByteorder,
    kArcOther,
};

enum : int {
    kGrassProj,
    kGrassZone,
    kGrassNorth,
    kGrassSouth,
    kGrassEast,
    kGrassWest,
    kGrassRows,
    kGrassCols,
    kGrassOther,
};

// The code of a line's first word; the reader's cursor moves past it.
int dmiClassifyArcKeyword(zyl::EAsciiFileReader &a_reader);
int dmiClassifyGRASSKeyword(zyl::EAsciiFileReader &a_reader);

// 0 when the header was read up to its "nodata_value" line, 1 otherwise.
int dmReadArcHeader(zyl::EAsciiFileReader &a_reader, demheaderrec &a_header);
void dmiReadGridfloatHeader(zyl::EAsciiFileReader &a_reader, demheaderrec &a_header);
// 0 when all six keywords were read, 1 otherwise; the edges become centres.
int dmiReadGRASSHeader(zyl::EAsciiFileReader &a_reader, demheaderrec &a_header);
