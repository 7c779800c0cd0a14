#include "shared/contours/cnFillSizeLimits.h"

#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"

#include <gtest/gtest.h>

TEST(ContourFillSize, OnlyTinsPastTheFillBudgetAreRefused) {
    struct Case {
        int triangles;
        bool filled;
    };
    // Only the count is read: no triangles are made.
    for (const Case c : {Case{400000, true}, Case{103079215, true}, Case{103079216, false},
                         Case{2147483647, false}}) {
        yvd_test::CapturedMessages messages;
        tinrecord tin;
        tin.triangles.count = c.triangles;
        EXPECT_EQ(cnTinFillSizeOk(tin), c.filled) << c.triangles;
        tin.triangles.count = 0;
        EXPECT_EQ(messages.Texts().size(), c.filled ? 0u : 1u);
    }
}
