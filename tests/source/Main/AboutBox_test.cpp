#include "source/Main/AboutBox.h"

#include "Shared1/util/ProductVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutBox, TextNamesVersionBuildDateGraphicsLibraryAndGisReleases) {
    const std::string text = frameAboutText(true);
    const std::string expectedHead =
        "YVD 10.1\r\nVersion: " + zyl::ProductVersion().GetString(true) +
        "\r\nBuild Date: " + zyl::GetBuildDateString() +
        "\r\n\r\nYvade\r\n\r\nUsing system graphics library.\r\n\r\n"
        "GDAL version: ";
    EXPECT_EQ(text.substr(0, expectedHead.size()), expectedHead);
    EXPECT_NE(text.find("\r\nPROJ version: 9."), std::string::npos) << text;
    EXPECT_NE(frameAboutText(false).find("\r\nUsing software graphics library.\r\n"),
              std::string::npos);
}

} // namespace
