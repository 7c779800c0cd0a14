#include "Shared1/latlon/ProjectionDescriptionLines.h"

#include <gtest/gtest.h>

namespace {

struct WrapCase {
    const char *text;
    int lineLength;
    const char *wrapped;
};

TEST(ProjectionDescriptionLines, BreaksAfterCommasElseAtBlanks) {
    const WrapCase cases[] = {
        // A comma at the cut gets the break before it.
        {"abcd,efgh", 4, "abcd\r\n,efgh"},
        // The line's last comma before the cut.
        {"ab,cdefgh", 4, "ab,\r\ncdefgh"},
        // No comma: the last blank.
        {"ab cdefgh", 4, "ab\r\n cdefgh"},
        // Neither: the line stays whole, the next cut goes on.
        {"abcdefgh ij", 4, "abcdefgh\r\n ij"},
        // A comma of an earlier line gets no second break.
        {"a,bcdefghijkl", 4, "a,\r\nbcdefghijkl"},
        // The text grows with each break; cuts keep their spacing.
        {"Zone: 12, Datum: WGS 84, Units: meters", 16,
         "Zone: 12,\r\n Datum: WGS 84,\r\n Units: meters"},
        {"short", 10, "short"},
        {"a,b,c", 0, "a,b,c"},
        {"a,b,c", -3, "a,b,c"},
    };
    for (const WrapCase &c : cases)
        EXPECT_EQ(c.wrapped, zyl::LaWrapProjectionDescription(c.text, c.lineLength))
            << c.text << " / " << c.lineLength;
}

} // namespace
