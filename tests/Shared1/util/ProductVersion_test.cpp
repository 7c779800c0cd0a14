#include "Shared1/util/ProductVersion.h"

#include <gtest/gtest.h>

using zyl::ProductVersion;

TEST(ProductVersion, Strings) {
    EXPECT_EQ(ProductVersion("7.0.16").GetString(true), ProductVersion(7, 0, 16).GetString(true));
    EXPECT_EQ(ProductVersion("").GetString(true), ProductVersion(0, 0, 0).GetString(true));
    EXPECT_EQ(ProductVersion(8, 0, 0).GetString(false), "8.0.0");
    EXPECT_EQ(ProductVersion(8, 0, 0).GetString(true), "8.0.0 (64-bit)");
    const ProductVersion v(8, 1, 2);
    EXPECT_EQ(v.GetString(false), "8.1.2");
    EXPECT_EQ(v.GetString(true), "8.1.2 (64-bit)");
    EXPECT_EQ(v.GetStringUpToMajor(false), "8");
    EXPECT_EQ(v.GetStringUpToMinor(false), "8.1");
    EXPECT_EQ(v.GetStringUpToMinor(true), "8.1 (64-bit)");
    EXPECT_EQ(v.GetString(false), "8.1.2");
}

TEST(ProductVersion, NumbersAndParsing) {
    struct Case {
        ProductVersion version;
        int major, minor, build;
    };
    for (const Case &c :
         {Case{ProductVersion(8, 2, 7), 8, 2, 7}, Case{ProductVersion(10, 11, 3), 10, 11, 3},
          Case{ProductVersion("1.2.3.4"), 1, 2, 3}, Case{ProductVersion("8"), 8, 0, 0},
          Case{ProductVersion("9.x.5rc"), 9, 0, 5}}) {
        EXPECT_EQ(c.version.GetMajorInt(), c.major);
        EXPECT_EQ(c.version.GetMinorInt(), c.minor);
        EXPECT_EQ(c.version.GetBuildInt(), c.build);
    }
    EXPECT_GE(ProductVersion().GetMajorInt(), 0);
}

TEST(ProductVersion, ProductCodeGivesTheRunningVersion) {
    const ProductVersion running(42);
    EXPECT_EQ(zyl::GetCurrentProductCode(), 42);
    ProductVersion(7);
    EXPECT_EQ(zyl::GetCurrentProductCode(), 7);
    EXPECT_EQ(running, ProductVersion());
    EXPECT_EQ(running.GetString(true), ProductVersion().GetString(false) + " (64-bit)");
}

TEST(ProductVersion, Ordering) {
    const ProductVersion a(8, 0, 0), b(8, 1, 0), c(8, 0, 0), b2(8, 1, 2);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(c < a);
    EXPECT_TRUE(c < b);
    EXPECT_TRUE(a == c);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(c < b2);
    EXPECT_TRUE(ProductVersion(8, 1, 1) < b2);
    EXPECT_FALSE(ProductVersion(9, 0, 0) < b2);
}

TEST(ProductVersion, BuildDate) {
    int year = 0, month = 0, day = 0;
    zyl::ParseBuildDate("Jun  4 2018", year, month, day);
    EXPECT_EQ(year, 2018);
    EXPECT_EQ(month, 6);
    EXPECT_EQ(day, 4);
    EXPECT_EQ(zyl::FormatYearMonthDay(year, month, day), "2018-06-04");
    zyl::ParseBuildDate("JUN 14 2018", year, month, day);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(zyl::FormatYearMonthDay(year, month, day), "2018-00-14");
    zyl::GetBuildDate(year, month, day);
    EXPECT_GE(year, 2024);
    EXPECT_GE(month, 1);
    EXPECT_EQ(zyl::GetBuildDateString().size(), 11u);
}
