#include "shared/datasets/ParseDateText.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseDateText, ReadsTheLocalesShortFormsThenTheFixedOnes) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const QLocale *locale;
        const char *text;
        int year, month, day, hour, minute, second;
    };
    const Case cases[] = {
        {&us, "7/4/2021", 2021, 7, 4, 0, 0, 0},
        {&us, " 7/4/2021 3:05:09 PM ", 2021, 7, 4, 15, 5, 9},
        {&german, "04.07.2021 15:05:09", 2021, 7, 4, 15, 5, 9},
        {&german, "04.07.21", 2021, 7, 4, 0, 0, 0},
        {&german, "2021-07-04 15:05", 2021, 7, 4, 15, 5, 0},
    };
    for (const Case &c : cases) {
        COleDateTime date;
        ASSERT_TRUE(fnParseDateText(date, c.text, *c.locale)) << c.text;
        EXPECT_EQ(date.GetYear(), c.year) << c.text;
        EXPECT_EQ(date.GetMonth(), c.month) << c.text;
        EXPECT_EQ(date.GetDay(), c.day) << c.text;
        EXPECT_EQ(date.GetHour(), c.hour) << c.text;
        EXPECT_EQ(date.GetMinute(), c.minute) << c.text;
        EXPECT_EQ(date.GetSecond(), c.second) << c.text;
    }
    COleDateTime date;
    EXPECT_FALSE(fnParseDateText(date, "nonsense", us));
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
    EXPECT_FALSE(fnParseDateText(date, "", us));
}

} // namespace
