#pragma once
// The image preferences and what the GIS library can tell about image files:
// whether it reads a file, whether a file type carries its own georeference,
// the projection an image without one gets, and the elevation unit codes.
#include "Shared1/latlon/GmProjection.h"

#include <string>

namespace zyl {
class EImage;
}

namespace zyl::Image2 {

// 0 always build image pyramids, 1 never, 2 ask; other values change nothing.
int GetPyramidMode();
void SetPyramidMode(int mode);
int GetTiffConversionMode();
void SetTiffConversionMode(int mode);
int GetJpegLocationMode();
void SetJpegLocationMode(int mode);

// Whether the filter of the GIS library names the path's extension (or a
// shortened one that a trailing "*" widens), or for an extensionless or
// ArcInfo grid file, its file name as written.
bool CanGisSdkRead(const std::string &path, const std::string &filter);
bool CanGisSdkRead(const std::string &path);

// An image's own flag when one is given, else whether files of the extension
// carry their georeference ("sid", "ecw", "kap", "dxf", "shp").
bool IsSelfGeoreferenced(const std::string &extension, const EImage *image);

// UTM zone 12, NAD83, metres: the system of an image that has none.
GmProjection DefaultProjection();

// The program's vertical units as the GIS library's elevation units, and back.
int VerticalUnitsToSdkElevationUnits(int verticalUnits);
int SdkElevationUnitsToVerticalUnits(int elevationUnits);

} // namespace zyl::Image2
