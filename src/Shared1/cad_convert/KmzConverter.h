#pragma once
// CAD drawings (DXF) to KMZ through GDAL's vector drivers.

#include <string>

namespace zyl {

// Loads the DXF and writes all its points, lines and areas as KMZ. The
// drawing's coordinate system is a_sourceWkt (reprojected to longitudes and
// latitudes); empty means the coordinates already are longitudes and
// latitudes. True when the KMZ file was written.
bool ConvertDrawingFileToKmz(std::string a_dxfPath, std::string a_kmzPath,
                             const std::string &a_sourceWkt = {});

} // namespace zyl
