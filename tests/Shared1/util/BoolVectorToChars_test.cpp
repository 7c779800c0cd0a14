#include "Shared1/util/BoolVectorToChars.h"

#include <gtest/gtest.h>

TEST(BoolVectorToChars, OneBytePerFlag) {
    std::vector<char> bytes{5, 5};
    zyl::BoolVectorToChars({}, bytes);
    EXPECT_TRUE(bytes.empty());

    std::vector<bool> flags(33, false);
    flags.back() = true;
    zyl::BoolVectorToChars(flags, bytes);
    std::vector<char> expected(32, 0);
    expected.push_back(1);
    EXPECT_EQ(bytes, expected);
}
