#include "source/display/gdTriList.h"

#include <gtest/gtest.h>

TEST(gdTriList, ANewRecordHoldsTheDefaults) {
    std::unique_ptr<gdTriList> list = gdInitTriList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->triangleCount, 0);
    EXPECT_EQ(list->secondCount, 0);
    EXPECT_EQ(list->pointCount, 0);
    EXPECT_EQ(list->pointCapacity, 0);
    for (double minimum : {list->minX, list->minY, list->minZ})
        EXPECT_EQ(minimum, 1e40);
    for (double maximum : {list->maxX, list->maxY, list->maxZ})
        EXPECT_EQ(maximum, -1e40);
    EXPECT_TRUE(list->triangles.empty());
    EXPECT_TRUE(list->pointCoords.empty());
    EXPECT_TRUE(list->normals.empty());
    EXPECT_TRUE(list->textureCoords.empty());
    for (const std::vector<double> &further : list->furtherArrays)
        EXPECT_TRUE(further.empty());
    for (int marker : list->indexMarkers)
        EXPECT_EQ(marker, -1);
    for (std::int64_t word : list->words)
        EXPECT_EQ(word, 0);
    EXPECT_EQ(list->furtherInt, 0);
    gdFreeTriList(list);
}

// The leak check of the test run shows whether a filled record is freed whole.
TEST(gdTriList, FreeingReleasesAFilledRecordAndIgnoresNone) {
    std::unique_ptr<gdTriList> none;
    gdFreeTriList(none);
    EXPECT_EQ(none, nullptr);

    std::unique_ptr<gdTriList> list = gdInitTriList();
    list->pointCount = list->pointCapacity = 73;
    list->triangleCount = 144;
    list->pointCoords.resize(73);
    list->normals.resize(73);
    list->textureCoords.resize(73);
    list->triangles.resize(144, gdTriEntry{{0, 1, 2}, {0, 1, 2}, 0, {0, 1, 2}, 4, 0});
    for (std::vector<double> &further : list->furtherArrays)
        further.assign(5, 1.0);
    gdFreeTriList(list);
    EXPECT_EQ(list, nullptr);
}
