#include "source/terrain/dem/demrecord.h"

#include "shared/general/gen_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using zyl::dem::demrecord;

namespace {

std::unique_ptr<demrecord> FilledDem(int cols, int rows, float elevation, double dx = 10,
                                     double dy = 10) {
    auto dem = std::make_unique<demrecord>(rows, cols, (cols - 1) * dx, 0, (rows - 1) * dy, 0, dx,
                                           dy, "s", false);
    for (auto &cell : dem->cells.Values())
        cell.SetElevation(elevation);
    return dem;
}

} // namespace

TEST(demrecordSmooth, FlatDemStaysFlat) {
    for (int size : {3, 5})
        for (bool store : {true, false}) {
            auto dem = FilledDem(6, 5, 7.25f);
            dem->cells[2][2].flags = 0;
            dem->cells[2][2].elevation = 123;
            ASSERT_TRUE(dem->Smooth(size, 3, store, 0.25, 100));
            for (int c = 0; c < 6; ++c)
                for (int r = 0; r < 5; ++r)
                    if (c != 2 || r != 2) {
                        EXPECT_NEAR(dem->cells[c][r].elevation, 7.25f, 1e-5) << size << c << r;
                    }
            EXPECT_EQ(dem->cells[2][2].elevation, 123) << "NODATA cells are not changed";
            EXPECT_EQ(dem->cells[2][2].flags, 0);
            EXPECT_TRUE(dem->savedElevations.empty());
        }
}

TEST(demrecordSmooth, RatioOneAndZeroChangeKeepEveryElevation) {
    struct Case {
        double ratio, maxChange;
        bool store;
    } cases[] = {{1.0, 100, false}, {0.25, 0, true}};
    for (const Case &c : cases) {
        auto dem = FilledDem(4, 4, 0);
        for (int i = 0; i < 16; ++i)
            dem->cells.Values()[i].elevation = static_cast<float>(i * i % 7);
        const std::vector<zyl::dem::demcell> before(dem->cells.Values().begin(),
                                                    dem->cells.Values().end());
        ASSERT_TRUE(dem->Smooth(3, 2, c.store, c.ratio, c.maxChange));
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(dem->cells.Values()[i].elevation, before[i].elevation) << c.ratio;
    }
}

TEST(demrecordSmooth, StoredElevationsBoundTheTotalChange) {
    const auto spike = [] {
        auto dem = FilledDem(5, 5, 0);
        dem->cells[2][2].elevation = 10;
        return dem;
    };
    auto stored = spike();
    ASSERT_TRUE(stored->Smooth(3, 5, true, 0.25, 0.5));
    EXPECT_FLOAT_EQ(stored->cells[2][2].elevation, 9.5f);
    auto perPass = spike();
    ASSERT_TRUE(perPass->Smooth(3, 5, false, 0.25, 0.5));
    EXPECT_FLOAT_EQ(perPass->cells[2][2].elevation, 7.5f) << "0.5 per pass over 5 passes";
}

TEST(demrecordSmooth, ColumnNeighbourWeighsAQuarterWhenDxIsTwiceDy) {
    // The first cell smoothed is (0, 0): with ratio 0 its value comes only
    // from (1, 0), (0, 1) and (1, 1).
    auto right = FilledDem(2, 2, 0, 2, 1);
    right->cells[1][0].elevation = 10;
    auto above = FilledDem(2, 2, 0, 2, 1);
    above->cells[0][1].elevation = 10;
    ASSERT_TRUE(right->Smooth(3, 1, false, 0.0, 100));
    ASSERT_TRUE(above->Smooth(3, 1, false, 0.0, 100));
    EXPECT_NEAR(right->cells[0][0].elevation * 4, above->cells[0][0].elevation, 1e-5);
    EXPECT_NEAR(above->cells[0][0].elevation, 10 / (1 + 0.25 + 0.2), 1e-5);
}

TEST(demrecordSmooth, TinyResultsBecomeZero) {
    auto dem = FilledDem(3, 3, 0);
    dem->cells[1][1].elevation = 1e-6f;
    ASSERT_TRUE(dem->Smooth(3, 1, false, 0.25, 100));
    EXPECT_EQ(dem->cells[1][1].elevation, 0.0f);
}

TEST(demrecordSmooth, DemSmallerThanTheWindowIsRefused) {
    std::vector<std::string> messages;
    auto saved = gnGetMessageHooks().showMessage;
    gnGetMessageHooks().showMessage = [&](int, const std::string &text) {
        messages.push_back(text);
    };
    auto narrow = FilledDem(1, 5, 3);
    EXPECT_FALSE(narrow->Smooth(3, 1, true, 0.25, 1));
    auto small = FilledDem(3, 3, 3);
    EXPECT_FALSE(small->Smooth(5, 1, true, 0.25, 1));
    EXPECT_TRUE(small->Smooth(3, 1, true, 0.25, 1));
    gnGetMessageHooks().showMessage = saved;
    EXPECT_EQ(messages.size(), 2u);
}
