#include "shared/general/gnNameToId.h"

#include <gtest/gtest.h>

TEST(gnNameToId, KnownValues) {
    EXPECT_EQ(gnNameToId(-1, "a"), 1640541429);
    EXPECT_EQ(gnNameToId(-1, "abc"), 78565374);
    EXPECT_EQ(gnNameToId(-1, ""), 9999);
    EXPECT_EQ(gnNameToId(5, ""), 10005);
    EXPECT_EQ(gnNameToId(0, "a") - gnNameToId(-1, "a"), 1);
    // Bytes above 127 count as negative.
    EXPECT_NE(gnNameToId(0, "\xe9"), gnNameToId(0, "i"));
}
