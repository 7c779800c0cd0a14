#include "shared/feature/NodeRecordHead.h"

#include <gtest/gtest.h>

TEST(NodeRecordHead, InitResetsTheCountAndEmptiesBothLists) {
    NodeRecordHead head;
    head.count = 7;
    head.numbers = {1.0, 2.0};
    head.points = {Pt3d(1, 2, 3)};
    NodeRecordHeadInit(head);
    EXPECT_EQ(0, head.count);
    EXPECT_TRUE(head.numbers.empty());
    EXPECT_TRUE(head.points.empty());
}
