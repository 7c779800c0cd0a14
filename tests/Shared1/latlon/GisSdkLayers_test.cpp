#include "Shared1/latlon/GisSdkLayers.h"

#include "support/DrawingFiles.h"
#include "support/ProjectionRecords.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class GisSdkLayers : public ::testing::Test {
  protected:
    std::string Path(const std::string &name) const { return (folder.Path() / name).string(); }
    std::string Drawing(const std::string &name) const {
        return folder.Write(name, yvd_test::Utm12DrawingDxf()).string();
    }
    GM_LayerHandle_t Load(const std::string &path,
                          const GmProjection &projection = yvd_test::kUtm12) {
        GM_LayerHandle_t layer = 0;
        EXPECT_EQ(0, GM_LoadRectifiedLayer(path.c_str(), &layer, 2, nullptr, 0, &projection));
        EXPECT_NE(0u, layer);
        return layer;
    }

    yvd_test::ScratchFolder folder;
};

} // namespace

TEST_F(GisSdkLayers, ExportsPointsLinesAndAreasAsLongitudesAndLatitudes) {
    const GM_LayerHandle_t layer = Load(Drawing("drawing.dxf"));
    const std::string kmz = Path("drawing.kmz");
    ASSERT_EQ(0, GM_ExportVector(kmz.c_str(), GM_EXPORT_KMZ, layer, nullptr, 0x1C, nullptr));
    EXPECT_EQ(yvd_test::ReadWholeFile(kmz).substr(0, 2), "PK");

    const auto starts = yvd_test::ReadFeatureStarts(kmz);
    ASSERT_EQ(starts.size(), 3u);
    const OGRwkbGeometryType types[] = {wkbPoint, wkbLineString, wkbPolygon};
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i].type, types[i]);
        EXPECT_NEAR(starts[i].x, yvd_test::kUtm12StartLongitude, 1e-7);
        EXPECT_NEAR(starts[i].y, yvd_test::kUtm12StartLatitude, 1e-7);
    }
    EXPECT_EQ(0, GM_CloseLayer(layer));
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST_F(GisSdkLayers, NoLayerMeansEveryLoadedLayer) {
    const GM_LayerHandle_t first = Load(Drawing("a.dxf"));
    const GM_LayerHandle_t second = Load(Drawing("b.dxf"));
    const std::string kmz = Path("all.kmz");
    ASSERT_EQ(0, GM_ExportVector(kmz.c_str(), GM_EXPORT_KMZ, 0, nullptr, 0x1C, nullptr));
    EXPECT_EQ(yvd_test::ReadFeatureStarts(kmz).size(), 6u);
    EXPECT_EQ(0, GM_CloseLayer(first));
    EXPECT_EQ(0, GM_CloseLayer(second));
    EXPECT_EQ(GM_ERROR_INVALID_LAYER,
              GM_ExportVector(kmz.c_str(), GM_EXPORT_KMZ, 0, nullptr, 0x1C, nullptr));
}

TEST_F(GisSdkLayers, ClosedOrUnknownHandlesAreRefused) {
    const GM_LayerHandle_t layer = Load(Drawing("drawing.dxf"));
    EXPECT_EQ(0, GM_CloseLayer(layer));
    for (GM_LayerHandle_t handle : {layer, GM_LayerHandle_t{0}, GM_LayerHandle_t{99999}}) {
        EXPECT_EQ(GM_ERROR_INVALID_LAYER, GM_CloseLayer(handle));
        if (handle != 0) {
            EXPECT_EQ(GM_ERROR_INVALID_LAYER, GM_ExportVector(Path("x.kmz").c_str(), GM_EXPORT_KMZ,
                                                              handle, nullptr, 0x1C, nullptr));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(Path("x.kmz")));
}

TEST_F(GisSdkLayers, UnsupportedRequestsWriteNothing) {
    const std::string dxf = Drawing("drawing.dxf");
    const GM_LayerHandle_t layer = Load(dxf);
    const std::string out = Path("out.kmz");
    const GmRectangle bounds{0, 0, 1, 1};
    const int options = 0;
    EXPECT_EQ(GM_ERROR_NOT_SUPPORTED, GM_ExportVector(out.c_str(), 1, layer, nullptr, 0, nullptr));
    EXPECT_EQ(GM_ERROR_NOT_SUPPORTED,
              GM_ExportVector(out.c_str(), GM_EXPORT_KMZ, layer, &bounds, 0, nullptr));
    EXPECT_EQ(GM_ERROR_NOT_SUPPORTED,
              GM_ExportVector(out.c_str(), GM_EXPORT_KMZ, layer, nullptr, 0, &options));
    EXPECT_FALSE(std::filesystem::exists(out));

    const GmGroundControlPoint points[2] = {};
    GM_LayerHandle_t other = 7;
    EXPECT_EQ(GM_ERROR_NOT_SUPPORTED,
              GM_LoadRectifiedLayer(dxf.c_str(), &other, 2, points, 2, &yvd_test::kUtm12));
    EXPECT_EQ(other, 0u);
    EXPECT_EQ(0, GM_CloseLayer(layer));
}

TEST_F(GisSdkLayers, MissingOrBrokenFilesDoNotLoad) {
    const std::string broken = folder.Write("broken.dxf", "not a drawing").string();
    for (const std::string &path : {Path("none.dxf"), broken}) {
        GM_LayerHandle_t layer = 7;
        EXPECT_NE(0, GM_LoadRectifiedLayer(path.c_str(), &layer, 2, nullptr, 0, &yvd_test::kUtm12));
        EXPECT_EQ(layer, 0u);
    }
}

TEST_F(GisSdkLayers, FailedExportKeepsTheOldFile) {
    // A local system has no place on the earth.
    const GM_LayerHandle_t layer = Load(Drawing("drawing.dxf"), GmProjection{});
    const std::string kmz = folder.Write("old.kmz", "old contents").string();
    EXPECT_NE(0, GM_ExportVector(kmz.c_str(), GM_EXPORT_KMZ, layer, nullptr, 0x1C, nullptr));
    EXPECT_EQ(yvd_test::ReadWholeFile(kmz), "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
    EXPECT_EQ(0, GM_CloseLayer(layer));
}
