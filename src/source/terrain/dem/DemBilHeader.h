#pragma once

#include "source/terrain/dem/DemImportState.h"

#include <string>

// The ".hdr" of a BIL raster: byte order, counts, bits, pixel type and
// no-data value. True when the file could be opened.
bool dmiReadBilHeader(const std::string &a_path, demheaderrec &a_header);
// The georeference keys of the ".hdr", used without a ".blw" world file;
// true when all four were found.
bool dmiReadBilGeoref(const std::string &a_path, demheaderrec &a_header);
// The extents from the ".blw" world file beside a_path; false when it does
// not open.
bool dmiReadBilWorldFile(const std::string &a_path, demheaderrec &a_header);
