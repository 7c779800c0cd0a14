#include "shared/image/ImageFileSupport.h"

#include "shared/graphics/GisSdkFileType.h"
#include "shared/image/EImage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace zyl::Image2;

TEST(ImageFileSupport, PyramidModeKeepsItsAskAndBuildFlags) {
    SetPyramidMode(1);
    SetPyramidMode(2);
    EXPECT_EQ(GetPyramidMode(), 2);
    SetPyramidMode(0);
    EXPECT_EQ(GetPyramidMode(), 0);
    SetPyramidMode(2);
    SetPyramidMode(7);
    EXPECT_EQ(GetPyramidMode(), 2);
    SetPyramidMode(1);
    EXPECT_EQ(GetPyramidMode(), 1);

    SetTiffConversionMode(0);
    SetTiffConversionMode(3);
    EXPECT_EQ(GetTiffConversionMode(), 0);
    SetTiffConversionMode(2);
}

TEST(ImageFileSupport, TheFilterDecidesWhatTheGisLibraryReads) {
    const std::string filter = "Grids|*.TIF;*.dt*;W001001.ADF|";
    struct Case {
        const char *path;
        bool readable;
    };
    for (const Case &c :
         {Case{"/maps/photo.tif", true}, Case{"dem.DT2", true}, Case{"/grid/w001001.adf", true},
          Case{"/grid/W001001.ADF", false}, Case{"/grid/hdr.adf", false}, Case{"README", false},
          Case{"dem.tiff", false}})
        EXPECT_EQ(CanGisSdkRead(c.path, filter), c.readable) << c.path;

    EXPECT_TRUE(CanGisSdkRead("/maps/photo.tif"));
    EXPECT_TRUE(CanGisSdkRead("/grid/dblbnd.adf"));
    EXPECT_FALSE(CanGisSdkRead("/notes/a.qqq"));
    EXPECT_EQ(GM_GetFilterString().rfind("All Supported Files|", 0), 0u);
}

TEST(ImageFileSupport, SelfGeoreferencedTypesAndTheImagesOwnFlag) {
    EXPECT_TRUE(IsSelfGeoreferenced("ECW", nullptr));
    EXPECT_TRUE(IsSelfGeoreferenced("shp", nullptr));
    EXPECT_FALSE(IsSelfGeoreferenced("pdf", nullptr));
    zyl::EImage image("scan");
    EXPECT_FALSE(IsSelfGeoreferenced("ecw", &image));
    image.SetProjection(DefaultProjection());
    EXPECT_TRUE(IsSelfGeoreferenced("png", &image));
}

TEST(ImageFileSupport, TheDefaultProjectionIsUtmZone12Nad83InMetres) {
    const GmProjection projection = DefaultProjection();
    unsigned char bytes[sizeof projection];
    std::memcpy(bytes, &projection, sizeof projection);
    std::uint32_t first = 0, count = 0;
    std::uint16_t unit = 0, attribute = 0;
    double zone = 0;
    std::memcpy(&first, bytes, 4);
    std::memcpy(&unit, bytes + 4, 2);
    std::memcpy(&count, bytes + 8, 4);
    std::memcpy(&attribute, bytes + 16, 2);
    std::memcpy(&zone, bytes + 24, 8);
    EXPECT_EQ(first, 0xE0001u);
    EXPECT_EQ(unit, 2);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(attribute, 31);
    EXPECT_EQ(zone, 12.0);
}

TEST(ImageFileSupport, ElevationUnitCodes) {
    struct Case {
        int vertical, sdk;
    };
    for (const Case &c : {Case{1, 4}, Case{5, 4}, Case{11, 6}, Case{15, 2}, Case{2, 0}})
        EXPECT_EQ(VerticalUnitsToSdkElevationUnits(c.vertical), c.sdk) << c.vertical;
    EXPECT_EQ(SdkElevationUnitsToVerticalUnits(4), 1);
    EXPECT_EQ(SdkElevationUnitsToVerticalUnits(6), 2);
}

} // namespace
