#include "shared/image/EImage.h"

#include "shared/image/ExportFormats.h"

#include "support/CapturedMessages.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include <gdal.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A 4 by 2 grey image without georeference of its own, placed by a ".tfw".
std::string WritePlacedImage(const yvd_test::ScratchFolder &folder) {
    GDALAllRegister();
    const std::string path = (folder.Path() / "scan.tif").string();
    GDALDatasetH dataset =
        GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 4, 2, 1, GDT_Byte, nullptr);
    std::vector<unsigned char> pixels{10, 20, 30, 40, 50, 60, 70, 80};
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Write, 0, 0, 4, 2, pixels.data(), 4, 2,
                           GDT_Byte, 0, 0),
              CE_None);
    GDALClose(dataset);
    folder.Write("scan.tfw", "2\n0\n0\n-2\n100\n200\n");
    return path;
}

TEST(EImage, ANewImageIsShownWithoutIdOrLayer) {
    zyl::EImage image("Aerial");
    EXPECT_TRUE(image.IsDisplayed());
    EXPECT_EQ(image.GetId(), 0);
    EXPECT_FALSE(image.HasSdkLayer());
    EXPECT_FALSE(image.IsCollarCropped());
    EXPECT_FALSE(image.IsMultiResolution());
    EXPECT_EQ(image.GetName(), "Aerial");
}

TEST(EImage, AnImageListFindsImagesByTheirIds) {
    const auto first = zyl::NewImage("one");
    const auto second = zyl::NewImage("two");
    EXPECT_NE(first->GetId(), second->GetId());
    EXPECT_EQ(zyl::FindImageById(second->GetId()), second);
    std::vector<int> ids;
    zyl::GetImageIds(ids);
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(std::vector<int>(ids.end() - 2, ids.end()),
              (std::vector<int>{first->GetId(), second->GetId()}));
    int redraws = 0;
    zyl::ImageRedrawHook() = [&redraws] { ++redraws; };
    zyl::RemoveImage(first->GetId());
    zyl::RemoveImage(second->GetId());
    zyl::ImageRedrawHook() = nullptr;
    EXPECT_EQ(zyl::FindImageById(first->GetId()), nullptr);
    EXPECT_EQ(zyl::CountDisplayedImages(), 0);
    EXPECT_EQ(redraws, 2);
}

TEST(EImage, BoundsReachHalfAPixelBeyondThePlacedCentresAndNeedAPlacement) {
    yvd_test::ScratchFolder folder;
    zyl::EImage image;
    Pt3d low, high;
    EXPECT_FALSE(image.GetBounds(low, high, false));
    ASSERT_TRUE(image.Open(WritePlacedImage(folder)));
    ASSERT_TRUE(image.GetBounds(low, high, false));
    EXPECT_DOUBLE_EQ(low.x, 99.0);
    EXPECT_DOUBLE_EQ(high.x, 107.0);
    EXPECT_DOUBLE_EQ(low.y, 197.0);
    EXPECT_DOUBLE_EQ(high.y, 201.0);
}

TEST(EImage, AnExportedGeoTiffKeepsTheImagesOriginAndPixelSize) {
    yvd_test::ScratchFolder folder;
    zyl::EImage image;
    ASSERT_TRUE(image.Open(WritePlacedImage(folder)));
    EXPECT_TRUE(image.IsGeoreferenced());

    const std::string exported = (folder.Path() / "out.tif").string();
    ASSERT_TRUE(image.Export(exported, 0, false, 1.0));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "out.tfw"));
    const yvd_test::ToolRun info = yvd_test::RunTool({"gdalinfo", exported});
    ASSERT_EQ(info.status, 0) << info.output;
    EXPECT_NE(info.output.find("Size is 4, 2"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("Origin = (99.000000000000000,201.000000000000000)"),
              std::string::npos)
        << info.output;
    EXPECT_NE(info.output.find("Pixel Size = (2.000000000000000,-2.000000000000000)"),
              std::string::npos)
        << info.output;
}

TEST(EImage, CollarCroppingIsLiftedForAnExportOnly) {
    yvd_test::ScratchFolder folder;
    zyl::EImage image;
    ASSERT_TRUE(image.Open(WritePlacedImage(folder)));
    image.SetCollarCropping(true);
    int redraws = 0;
    zyl::ImageRedrawHook() = [&redraws] { ++redraws; };
    EXPECT_TRUE(zyl::Image2::ExportImage((folder.Path() / "half.png").string(), image, 2, 1.5));
    zyl::ImageRedrawHook() = nullptr;
    EXPECT_TRUE(image.IsCollarCropped());
    EXPECT_EQ(redraws, 2);
    const yvd_test::ToolRun info =
        yvd_test::RunTool({"gdalinfo", (folder.Path() / "half.png").string()});
    EXPECT_NE(info.output.find("Size is 6, 3"), std::string::npos) << info.output;
}

TEST(EImage, AFormatWithoutAWriterIsRefusedByName) {
    yvd_test::ScratchFolder folder;
    yvd_test::CapturedMessages messages;
    zyl::EImage image;
    ASSERT_TRUE(image.Open(WritePlacedImage(folder)));
    EXPECT_FALSE(image.Export((folder.Path() / "out.ecw").string(), 5, false, 1.0));
    EXPECT_FALSE(image.Export((folder.Path() / "out.gws").string(), 14, true, 1.0));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"There is no writer for the export format \"ECW Files\".",
                                        "There is no writer for the export format \"Windsim GWS "
                                        "Files\"."}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.ecw"));
}

} // namespace
