#include "shared/general/gnNextToken.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(gnNextToken, WalksTheTokens) {
    const CString text("1 2 3 4 5");
    int position = 0;
    std::vector<std::pair<std::string, int>> steps;
    while (position != -1) {
        const CString token = gnNextToken(text, " ", position);
        steps.emplace_back(token.ToStdString(), position);
    }
    const std::vector<std::pair<std::string, int>> expected = {{"1", 2}, {"2", 4},  {"3", 6},
                                                               {"4", 8}, {"5", 10}, {"", -1}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(text, "1 2 3 4 5");
}

TEST(gnNextToken, TrailingDelimitersGiveOneEmptyToken) {
    const CString text("a,,b,,");
    int position = 0;
    EXPECT_EQ(gnNextToken(text, ",", position), "a");
    EXPECT_EQ(gnNextToken(text, ",", position), "b");
    EXPECT_EQ(position, 5);
    EXPECT_EQ(gnNextToken(text, ",", position), "");
    EXPECT_EQ(position, 7);
    EXPECT_EQ(gnNextToken(text, ",", position), "");
    EXPECT_EQ(position, -1);
    EXPECT_EQ(gnNextToken(text, ",", position), "a");
}
