#include "source/terrain/dem/DemCopy.h"

#include "shared/general/gen_messages.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"

#include <gtest/gtest.h>

using dem_edit_test::GridDem;

TEST(DemCopy, WindowCarriesCellsFlagsExtentsAndDrainageData) {
    auto source = GridDem({"1 2 3 4", "5 6* . 8", "9 10 11 12"}, "src");
    source->cells[2][1].elevation = 77;
    source->AllocCellData();
    source->cellData[2][1].flowAccumulation = 42;
    source->cellData[1][2].basinId = 3;
    const auto copy = dmCopyDem(source, 1, 1, 2, 2);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->NumCols(), 2);
    EXPECT_EQ(copy->NumRows(), 2);
    EXPECT_EQ(copy->GetXMin(), 110);
    EXPECT_EQ(copy->GetYMin(), 210);
    EXPECT_EQ(copy->GetXMax(), 120);
    EXPECT_EQ(copy->GetYMax(), 220);
    EXPECT_EQ(copy->GetDx(), 10);
    EXPECT_EQ(copy->GetName(), "src (Copy)");
    EXPECT_EQ(copy->GetId(), -1);
    EXPECT_EQ(zyl::dem::DemCount(), 0u);
    EXPECT_EQ(copy->cells[0][0].elevation, 6);
    EXPECT_EQ(copy->cells[0][0].flags, zyl::dem::kCellActive | zyl::dem::kCellSelected);
    EXPECT_EQ(copy->cells[1][0].flags, 0);
    EXPECT_EQ(copy->cells[1][0].elevation, 77);
    EXPECT_EQ(copy->cells[0][1].elevation, 2);
    EXPECT_EQ(copy->cells[1][1].elevation, 3);
    ASSERT_TRUE(copy->HasCellData());
    EXPECT_EQ(copy->cellData[1][0].flowAccumulation, 42);
    EXPECT_EQ(copy->cellData[0][1].basinId, 3);
    EXPECT_EQ(copy->cellData[0][0].basinId, -1);
}

TEST(DemCopy, MinusOneTakesTheSourceCountsAndNoDrainageDataWithoutThem) {
    auto source = GridDem({"1 2 3", "4 5 6"});
    const auto copy = dmCopyDem(source, 0, 0, -1, -1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->NumCols(), 3);
    EXPECT_EQ(copy->NumRows(), 2);
    EXPECT_EQ(copy->GetXMax(), source->GetXMax());
    EXPECT_EQ(copy->GetYMax(), source->GetYMax());
    EXPECT_FALSE(copy->HasCellData());
    for (std::int32_t c = 0; c < 3; ++c) {
        for (std::int32_t r = 0; r < 2; ++r)
            EXPECT_EQ(copy->cells[c][r].elevation, source->cells[c][r].elevation);
    }
}

TEST(DemCopy, WindowsNotInsideTheSourceAreRefused) {
    struct Window {
        std::int32_t c0, r0, nc, nr;
    };
    const Window windows[] = {{-1, 0, 1, 1}, {0, -1, 1, 1}, {0, 0, 4, 1}, {2, 0, 2, 1},
                              {0, 1, 1, 2},  {1, 0, -1, 1}, {0, 0, 0, 1}};
    std::vector<std::string> messages;
    auto saved = gnGetMessageHooks().showMessage;
    gnGetMessageHooks().showMessage = [&](int, const std::string &text) {
        messages.push_back(text);
    };
    auto source = GridDem({"1 2 3", "4 5 6"});
    for (const auto &w : windows)
        EXPECT_EQ(dmCopyDem(source, w.c0, w.r0, w.nc, w.nr), nullptr)
            << w.c0 << w.r0 << w.nc << w.nr;
    EXPECT_NE(dmCopyDem(source, 2, 1, 1, 1), nullptr);
    gnGetMessageHooks().showMessage = saved;
    EXPECT_EQ(messages.size(), std::size(windows));
}
