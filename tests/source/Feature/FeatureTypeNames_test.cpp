#include "source/Feature/FeatureTypeNames.h"

#include <gtest/gtest.h>

namespace {

TEST(FeatureTypeNames, NamesAndCodes) {
    for (int code : {6, 51, -1})
        EXPECT_STREQ(feGetArcTypeName(code), "Unknown") << code;
    for (int code : {7, 32, -1})
        EXPECT_STREQ(feGetPointTypeName(code), "Unknown") << code;
    EXPECT_STREQ(feGetPolyTypeName(0), "Unknown");
    EXPECT_STREQ(feGetArcTypeName(13),
                 "Irregular Cross Section Channel (Sub-surface Losses/Gains)");
    EXPECT_EQ(feGetArcTypeFromName("General Stream"), 3);
    EXPECT_EQ(feGetArcTypeFromName("general stream"), 0);
    EXPECT_EQ(feGetArcTypeFromName("Unknown"), 0);
    EXPECT_EQ(feGetArcTypeFromName("Upstream Channel Centerline"), 50);
    EXPECT_EQ(feGetPointTypeFromName("KV-4 Crossing Point"), 30);
    EXPECT_STREQ(feGetPointTypeName(30), "KV-4 Crossing Point");
    EXPECT_EQ(feGetPointTypeFromName("Route Point"), 29);
}

TEST(FeatureTypeNames, EveryCoverageTypeOffersNamedTypes) {
    for (int coverageType = 0; coverageType <= 29; ++coverageType) {
        std::vector<std::string> arcs, points, polys;
        EXPECT_TRUE(feGetCoverageArcTypeNames(coverageType, arcs));
        EXPECT_TRUE(feGetCoveragePointTypeNames(coverageType, points));
        EXPECT_TRUE(feGetCoveragePolyTypeNames(coverageType, polys));
        EXPECT_FALSE(arcs.empty());
        for (const auto *names : {&arcs, &points})
            for (const std::string &name : *names)
                EXPECT_NE(name, "Unknown") << coverageType;
        EXPECT_EQ(polys, std::vector<std::string>{"Unknown"});
        std::vector<int> polyTypes{7, 8};
        feGetCoveragePolyTypes(coverageType, polyTypes);
        EXPECT_EQ(polyTypes, std::vector<int>{0});
    }
}

TEST(FeatureTypeNames, OfferedTypesByCoverageType) {
    const struct {
        int coverageType;
        std::vector<int> arcs, points;
    } cases[] = {
        {0, {0, 3, 44, 32, 2}, {0, 5, 29}},
        {3, {0, 3, 1, 8, 12, 13, 30, 31, 42}, {1, 25}},
        {8, {5}, {0}},
        {11, {0}, {0, 6}},
        {18, {0}, {}},
        {25, {0, 47, 48, 49, 50}, {0, 30}},
        {27, {0, 46}, {0, 31}},
        {28, {0, 45}, {0}},
        {40, {0}, {0}},
        {-2, {0}, {0}},
    };
    for (const auto &c : cases) {
        std::vector<int> arcs{99}, points{99};
        EXPECT_TRUE(feGetCoverageArcTypes(c.coverageType, arcs));
        EXPECT_TRUE(feGetCoveragePointTypes(c.coverageType, points));
        EXPECT_EQ(arcs, c.arcs) << c.coverageType;
        EXPECT_EQ(points, c.points) << c.coverageType;
    }
    // Names are appended, never replaced.
    std::vector<std::string> names{"kept"};
    EXPECT_TRUE(feGetCoveragePointTypeNames(18, names));
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    EXPECT_TRUE(feGetCoverageArcTypeNames(5, names));
    EXPECT_TRUE(feGetCoverageArcTypeNames(5, names));
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "Time Computation", "Time Computation"}));
}

} // namespace
