#pragma once

#include <string>

// Whether the GIS library (GDAL) has a driver that reads files with the
// path's extension, compared without regard to letter case.
bool IsGisSdkFileType(const std::string &path);
