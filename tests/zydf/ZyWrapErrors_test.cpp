#include "Shared1/util/ZYexception.h"
#include "shared/general/gen_messages.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZyWrapErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ZyWrapErrors, TextHeadsTheCollectedLines) {
    zftFreeErrorList();
    CString text = "untouched";
    EXPECT_EQ(zwiGetErrorText(0, text), 1);
    EXPECT_EQ(zwiGetErrorText(-1, text), 1);
    EXPECT_STREQ(text.GetString(), "untouched");
    for (const char *line : {"one\n", "two\n", "three\n"})
        zftAddErrorMessage(line);
    EXPECT_EQ(zwiGetErrorText(3, text), 1);
    EXPECT_STREQ(text.GetString(), "ZYDF errors:\none\n\r\ntwo\n\r\nthree\n\r\n");
    EXPECT_THROW(zwiGetErrorText(2, text), zyl::ZYFileError);
    zftFreeErrorList();
}

TEST(ZyWrapErrors, ReportShowsTextOnlyWhenLinesAreHeld) {
    std::string shown, caption, heading;
    int shows = 0;
    auto &hooks = gnGetMessageHooks();
    const auto saved = hooks.showText;
    hooks.showText = [&](const std::string &text, const std::string &c, const std::string &h) {
        ++shows;
        shown = text;
        caption = c;
        heading = h;
    };
    zftFreeErrorList();
    EXPECT_EQ(zwiReportErrors(-1), 1);
    EXPECT_EQ(shows, 0);
    zftAddErrorMessage("line\n");
    EXPECT_EQ(zwiReportErrors(-1), 1);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(caption, "HDF5 Errors");
    EXPECT_EQ(heading, "HDF5 Errors (for debugging)");
    EXPECT_NE(shown.find("ZYDF errors:"), std::string::npos);
    hooks.showText = saved;
    zftFreeErrorList();
}

TEST(ZyWrapErrors, NegativeStatusesThrow) {
    EXPECT_EQ(zwCheckResult(7), 7);
    EXPECT_THROW(zwCheckResult(-4304), zyl::ZYFileError);
}

} // namespace
