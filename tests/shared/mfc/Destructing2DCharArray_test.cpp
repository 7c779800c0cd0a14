#include "shared/mfc/Destructing2DCharArray.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Destructing2DCharArray, RowsAreSeparateZeroFilledAndHoldTheirTerminator) {
    zyl::Destructing2DCharArray table(3, 8);
    ASSERT_EQ(table.Count(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_STREQ(table[row], "");
    std::strcpy(table[0], "Drainage");
    std::strcpy(table.Rows()[2], "Land Use");
    EXPECT_STREQ(table[0], "Drainage");
    EXPECT_STREQ(table[1], "") << "rows do not overlap";
    EXPECT_STREQ(table[2], "Land Use");

    EXPECT_EQ(zyl::Destructing2DCharArray(-1, 8).Count(), 0);
}

} // namespace
