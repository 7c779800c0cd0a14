#include "platform/mfc/CString.h"

#include <gtest/gtest.h>

TEST(CString, DeleteFromFrontAndMiddleKeepTheRest) {
    CString text("abcdefgh");
    EXPECT_EQ(text.Delete(0, 2), 6);
    EXPECT_EQ(text, "cdefgh");
    text.Delete(2, 2);
    EXPECT_EQ(text, "cdgh");
    text.Delete(3, 10);
    EXPECT_EQ(text, "cdg");
    text += "xy";
    EXPECT_EQ(text, "cdgxy");
    EXPECT_EQ(text.Mid(1, 3), "dgx");
    EXPECT_EQ(text.Left(2), "cd");
    EXPECT_STREQ(text.GetString(), "cdgxy");
}

TEST(CString, LongSeriesOfFrontDeletionsKeepsTheText) {
    std::string expected;
    for (int i = 0; i < 5000; ++i)
        expected += static_cast<char>('a' + i % 26);
    CString text(expected);
    for (int i = 0; i < 4990; ++i) {
        text.Delete(0, 1);
        ASSERT_EQ(text.View(), std::string_view(expected).substr(i + 1));
    }
    text = text.View().substr(2); // assignment from its own buffer
    EXPECT_EQ(text, expected.substr(4992).c_str());
}
