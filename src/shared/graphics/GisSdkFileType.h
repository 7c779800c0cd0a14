#pragma once

#include <string>

// Whether the GIS library (GDAL) has a driver that reads files with the
// path's extension, compared without regard to letter case.
bool IsGisSdkFileType(const std::string &path);

// The file filter of everything the GIS library reads: one "*.ext" pattern
// per extension and the file names of an ArcInfo binary grid, as
// "All Supported Files|<patterns separated by ;>|".
const std::string &GM_GetFilterString();
