#pragma once

#include <gdal.h>
#include <ogr_api.h>

#include <string>
#include <vector>

namespace yvd_test {

// A DXF drawing in UTM zone 12 (WGS 84, metres): a point on layer "Marks", a
// line on "Roads" and a filled triangle on "Areas", all starting at
// (440000, 4450000).
inline std::string Utm12DrawingDxf() {
    return "0\nSECTION\n2\nENTITIES\n"
           "0\nPOINT\n8\nMarks\n10\n440000\n20\n4450000\n30\n0\n"
           "0\nLINE\n8\nRoads\n10\n440000\n20\n4450000\n30\n0\n11\n441000\n21\n4451000\n31\n0\n"
           "0\nSOLID\n8\nAreas\n10\n440000\n20\n4450000\n30\n0\n11\n441000\n21\n4450000\n31\n0\n"
           "12\n440000\n22\n4451000\n32\n0\n13\n440000\n23\n4451000\n33\n0\n"
           "0\nENDSEC\n0\nEOF\n";
}
// Where (440000, 4450000) of UTM zone 12 lies.
constexpr double kUtm12StartLongitude = -111.7049477;
constexpr double kUtm12StartLatitude = 40.1982531;

struct FeatureStart {
    OGRwkbGeometryType type;
    double x, y;
};

// The flat geometry type and first vertex of every feature of a vector file,
// as GDAL reads it; empty when it cannot be opened.
inline std::vector<FeatureStart> ReadFeatureStarts(const std::string &path) {
    GDALAllRegister();
    std::vector<FeatureStart> starts;
    GDALDatasetH file = GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    if (!file)
        return starts;
    for (int l = 0; l < GDALDatasetGetLayerCount(file); ++l) {
        OGRLayerH layer = GDALDatasetGetLayer(file, l);
        OGR_L_ResetReading(layer);
        while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
            OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
            OGRGeometryH first = geometry;
            while (first && OGR_G_GetGeometryCount(first) > 0)
                first = OGR_G_GetGeometryRef(first, 0);
            if (geometry && first && OGR_G_GetPointCount(first) > 0)
                starts.push_back({wkbFlatten(OGR_G_GetGeometryType(geometry)), OGR_G_GetX(first, 0),
                                  OGR_G_GetY(first, 0)});
            OGR_F_Destroy(feature);
        }
    }
    GDALClose(file);
    return starts;
}

} // namespace yvd_test
