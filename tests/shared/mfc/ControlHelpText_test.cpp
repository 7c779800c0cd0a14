#include "shared/mfc/ControlHelpText.h"

#include <gtest/gtest.h>

namespace {

TEST(ControlHelpText, ReadsTheTableInAnyLineEnding) {
    const auto texts = ParseControlHelpTexts("# comment\r\n"
                                             "\r\n"
                                             "3355\t1015\tPick a name.\r\n"
                                             "12\t5\tTabs\tstay in the text\r"
                                             "12\t6\t\n"
                                             "7\t8\tLast line without an end");
    const std::map<std::pair<int, int>, std::string> expected{
        {{3355, 1015}, "Pick a name."},
        {{12, 5}, "Tabs\tstay in the text"},
        {{12, 6}, ""},
        {{7, 8}, "Last line without an end"},
    };
    EXPECT_EQ(texts, expected);
}

TEST(ControlHelpText, SkipsLinesWithoutTwoIds) {
    for (const char *line : {"12\tno id", "x\t5\ttext", "12\t5x\ttext", "12 5 text", "\t5\ttext",
                             "99999999999\t5\ttext"})
        EXPECT_TRUE(ParseControlHelpTexts(line).empty()) << line;
}

TEST(ControlHelpText, RunTimeTextsComeBeforeTheBuiltInDefaults) {
    EXPECT_EQ(DefaultControlHelpText(1), "Click to accept all changes.");
    EXPECT_EQ(DefaultControlHelpText(2), "Click to cancel changes.");
    EXPECT_EQ(DefaultControlHelpText(56565), "Click to get help.");
    EXPECT_EQ(DefaultControlHelpText(3), "");
    // The defaults are no dialog's own texts.
    EXPECT_EQ(LookupControlHelpText(0, 1), "");

    SetControlHelpText(524, 5, "Width of the line.");
    EXPECT_EQ(LookupControlHelpText(524, 5), "Width of the line.");
    // A dialog id below 1000 falls back to id + 1000, but not the other way.
    SetControlHelpText(1523, 5, "Radius.");
    EXPECT_EQ(LookupControlHelpText(523, 5), "Radius.");
    EXPECT_EQ(LookupControlHelpText(2523, 5), "");
    // A stored empty text is found as it is.
    SetControlHelpText(523, 5, "");
    EXPECT_EQ(LookupControlHelpText(523, 5), "");
    // A removed text no longer hides what lies behind it.
    RemoveControlHelpText(523, 5);
    EXPECT_EQ(LookupControlHelpText(523, 5), "Radius.");
    SetControlHelpText(0, 5, "ignored");
    EXPECT_EQ(LookupControlHelpText(0, 5), "");
}

} // namespace
