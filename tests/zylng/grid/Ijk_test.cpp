#include "zylng/grid/Ijk.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

TEST(Ijk, FieldsPositionsCopiesAndText) {
    const zyl::Ijk first(1, 2, 3);
    EXPECT_EQ(first.i, 1);
    EXPECT_EQ(first.j, 2);
    EXPECT_EQ(first.k, 3);
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(first[1], 2);
    EXPECT_EQ(first[2], 3);

    zyl::Ijk copy = first;
    EXPECT_EQ(copy[2], 3);
    copy = zyl::Ijk(4, 5, 6);
    EXPECT_EQ(copy.i, 4);
    EXPECT_EQ(copy.j, 5);
    EXPECT_EQ(copy.k, 6);
    EXPECT_EQ(first.i, 1);

    std::ostringstream text;
    text << first;
    EXPECT_EQ(text.str(), "1,2,3");

    // The width applies to the whole text, other formatting to each number.
    std::ostringstream formatted;
    formatted << std::setw(10) << std::showpos << first << "|";
    EXPECT_EQ(formatted.str(), "  +1,+2,+3|");
}
