#include "source/terrain/dem/DemImportCanvas.h"

#include <gtest/gtest.h>

namespace {

class DemImportCanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dmImportRasters().clear();
        demheaderrec raster;
        raster.xMin = 5;
        raster.xMax = 995;
        raster.yMin = 5;
        raster.yMax = 995;
        raster.dx = raster.dy = 10;
        raster.numCols = raster.numRows = 100;
        dmImportRasters().push_back(raster);
    }
    void TearDown() override { dmImportRasters().clear(); }
};

} // namespace

TEST_F(DemImportCanvasTest, ThinningDividesTheClippedCount) {
    const dmImportWindowRec window = dmiUnionOfRasters();
    EXPECT_EQ(dmiWindowPoints(window), 10000);
    EXPECT_EQ(dmiClippedPoints(window, 2), 2500);
    EXPECT_EQ(dmiClippedPoints(window, 1), 10000);
    dmImportRasters().clear();
    EXPECT_EQ(dmiClippedPoints(window, 2), 0);
    EXPECT_EQ(dmiWindowPoints(window), std::nullopt);
}

TEST_F(DemImportCanvasTest, MappingScalesAlikeAndCentres) {
    // A square view in a wide canvas: y sets the scale and x is centred.
    const auto mapping = dmiCanvasMapping(dmiUnionOfRasters(), 410, 210);
    EXPECT_DOUBLE_EQ(mapping.scale, 200.0 / 990);
    EXPECT_EQ(mapping.offsetY, 5);
    EXPECT_EQ(mapping.offsetX, 105);
    EXPECT_EQ(mapping.west, 105);
    EXPECT_EQ(mapping.east, 305);
    EXPECT_EQ(mapping.south, 5);
    EXPECT_EQ(mapping.north, 205);
}

TEST_F(DemImportCanvasTest, DraggingAnEdgeOrTheWholeWindow) {
    dmImportWindowRec window = dmiUnionOfRasters();
    const int height = 210;
    auto mapping = dmiCanvasMapping(window, 410, 210);
    DemWindowDrag drag;
    // Within 7 pixels of the west edge: only that edge moves.
    drag.ButtonDown(mapping, mapping.west + 7, 100, height);
    ASSERT_TRUE(drag.Move(mapping, mapping.west + 7 + 20, 100));
    ASSERT_TRUE(drag.ButtonUp(mapping, window));
    EXPECT_NEAR(window.west, 5 + 20 / mapping.scale, 1e-9);
    EXPECT_EQ(window.east, 995);
    EXPECT_EQ(window.north, 995);

    // Inside, away from every edge: the whole window moves, up by 10 pixels.
    mapping = dmiCanvasMapping(window, 410, 210);
    const dmImportWindowRec before = window;
    drag.ButtonDown(mapping, 200, 100, height);
    ASSERT_TRUE(drag.Move(mapping, 200, 90));
    ASSERT_TRUE(drag.ButtonUp(mapping, window));
    EXPECT_NEAR(window.north - before.north, 10 / mapping.scale, 1 / mapping.scale);
    EXPECT_NEAR(window.south - before.south, 10 / mapping.scale, 1 / mapping.scale);
    EXPECT_NEAR(window.east - window.west, before.east - before.west, 2 / mapping.scale);
    EXPECT_FALSE(drag.ButtonUp(mapping, window)) << "nothing is dragged after the release";
}
