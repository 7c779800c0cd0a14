#include "shared/graphics/GisSdkFileType.h"

#include <gtest/gtest.h>

TEST(GisSdkFileType, ExtensionsOfTheGisLibrarysReaders) {
    EXPECT_TRUE(IsGisSdkFileType("/data/scan.tif"));
    EXPECT_TRUE(IsGisSdkFileType("C:\\data\\SCAN.TIF"));
    EXPECT_TRUE(IsGisSdkFileType("roads.shp"));
    EXPECT_TRUE(IsGisSdkFileType("dem.asc"));
    EXPECT_FALSE(IsGisSdkFileType("notes.qqq"));
    EXPECT_FALSE(IsGisSdkFileType("no_extension"));
    EXPECT_FALSE(IsGisSdkFileType("folder.tif/file"));
}
