#include "Shared1/cad_convert/KmzConverter.h"

#include "support/TestFiles.h"

#include <gdal.h>
#include <ogr_api.h>

#include <gtest/gtest.h>

using namespace zyl;

namespace {

// A DXF of one line and one point, written by GDAL's own DXF driver.
void WriteDxf(const std::string &a_path) {
    GDALAllRegister();
    GDALDatasetH dxf =
        GDALCreate(GDALGetDriverByName("DXF"), a_path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    ASSERT_NE(dxf, nullptr);
    OGRLayerH layer = GDALDatasetCreateLayer(dxf, "entities", nullptr, wkbUnknown, nullptr);
    for (const char *wkt : {"LINESTRING (-111.5 40.2,-111.4 40.3)", "POINT (-111.45 40.25)"}) {
        OGRGeometryH geometry = nullptr;
        char *text = const_cast<char *>(wkt);
        OGR_G_CreateFromWkt(&text, nullptr, &geometry);
        OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
        OGR_F_SetGeometryDirectly(feature, geometry);
        EXPECT_EQ(OGR_L_CreateFeature(layer, feature), OGRERR_NONE);
        OGR_F_Destroy(feature);
    }
    GDALClose(dxf);
}

} // namespace

TEST(KmzConverter, DrawingBecomesAKmzOfItsFeatures) {
    const yvd_test::ScratchFolder folder;
    const std::string dxf = (folder.Path() / "drawing.dxf").string();
    const std::string kmz = (folder.Path() / "drawing.kmz").string();
    WriteDxf(dxf);
    ASSERT_TRUE(ConvertDrawingFileToKmz(dxf, kmz));
    EXPECT_EQ(yvd_test::ReadWholeFile(kmz).substr(0, 2), "PK"); // zipped
    GDALDatasetH written = GDALOpenEx(kmz.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    ASSERT_NE(written, nullptr);
    long features = 0;
    for (int l = 0; l < GDALDatasetGetLayerCount(written); ++l)
        features += long(OGR_L_GetFeatureCount(GDALDatasetGetLayer(written, l), 1));
    GDALClose(written);
    EXPECT_EQ(features, 2);
}

TEST(KmzConverter, MissingOrBrokenDrawingFails) {
    const yvd_test::ScratchFolder folder;
    const std::string kmz = (folder.Path() / "out.kmz").string();
    EXPECT_FALSE(ConvertDrawingFileToKmz((folder.Path() / "none.dxf").string(), kmz));
    const std::string broken = folder.Write("broken.dxf", "not a drawing").string();
    EXPECT_FALSE(ConvertDrawingFileToKmz(broken, kmz));
    EXPECT_FALSE(std::filesystem::exists(kmz));
}
