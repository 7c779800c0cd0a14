#include "platform/mfc/COleDateTime.h"

#include <gtest/gtest.h>

TEST(COleDateTime, ValuesAndParts) {
    struct Case {
        int year, month, day, hour, minute, second;
        double value;
    };
    for (const Case &c : {Case{1899, 12, 30, 0, 0, 0, 0.0}, Case{1899, 12, 30, 6, 0, 0, 0.25},
                          Case{1980, 7, 1, 0, 0, 0, 29403.0}, Case{1899, 12, 29, 6, 0, 0, -1.25},
                          Case{2000, 2, 29, 23, 59, 59, 36585.0 + 86399.0 / 86400},
                          Case{100, 1, 1, 0, 0, 0, -657434.0}}) {
        const COleDateTime made(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(made.GetStatus(), COleDateTime::valid);
        EXPECT_NEAR(made.m_dt, c.value, 1e-9) << c.year;
        const COleDateTime read(c.value);
        EXPECT_EQ(read.GetYear(), c.year);
        EXPECT_EQ(read.GetMonth(), c.month);
        EXPECT_EQ(read.GetDay(), c.day);
        EXPECT_EQ(read.GetHour(), c.hour);
        EXPECT_EQ(read.GetMinute(), c.minute);
        EXPECT_EQ(read.GetSecond(), c.second);
    }
}

TEST(COleDateTime, ImpossibleValuesAreInvalid) {
    COleDateTime dateTime;
    EXPECT_EQ(dateTime.SetDateTime(1900, 2, 29, 0, 0, 0), 1);
    EXPECT_EQ(dateTime.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(dateTime.GetYear(), -1);
    EXPECT_EQ(dateTime.GetSecond(), -1);
    EXPECT_EQ(dateTime.SetDateTime(2000, 1, 1, 24, 0, 0), 1);
    EXPECT_EQ(dateTime.SetDate(2000, 1, 1), 0);
    EXPECT_EQ(dateTime.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(COleDateTime(1e9).GetStatus(), COleDateTime::invalid);
    // Half a second before midnight rounds into the next day.
    EXPECT_EQ(COleDateTime(1.0 - 0.4 / 86400).GetDay(), 31);
}

TEST(COleDateTime, ArithmeticInDaysAcrossTheEpoch) {
    const COleDateTime start(1899, 12, 29, 6, 0, 0);
    EXPECT_DOUBLE_EQ(start.m_dt, -1.25);
    const COleDateTime later = start + 1.5;
    EXPECT_EQ(later.GetDay(), 30);
    EXPECT_EQ(later.GetHour(), 18);
    EXPECT_DOUBLE_EQ(later - start, 1.5);
    const COleDateTime earlier = COleDateTime(2000, 1, 1, 0, 0, 0) - 0.25;
    EXPECT_EQ(earlier.GetYear(), 1999);
    EXPECT_EQ(earlier.GetHour(), 18);
    COleDateTime bad(2000, 2, 30, 0, 0, 0);
    EXPECT_EQ((bad + 1).GetStatus(), COleDateTime::invalid);
}

TEST(COleDateTime, FormatsInTheCLocale) {
    const COleDateTime t(1899, 1, 1, 1, 30, 0);
    EXPECT_EQ(t.Format("%m/%d/%Y %I:%M:%S %p"), "01/01/1899 01:30:00 AM");
    EXPECT_EQ(COleDateTime(2020, 3, 1, 12, 5, 9).Format("%H:%M %p %I"), "12:05 PM 12");
    EXPECT_EQ(COleDateTime(2020, 3, 1, 0, 5, 9).Format("%I %p %%"), "12 AM %");
    EXPECT_EQ(COleDateTime(2020, 2, 30, 0, 0, 0).Format("%Y"), "");
    EXPECT_EQ(COleDateTime(2021, 9, 4, 7, 5, 9).Format("%d-%b-%Y %#H:%M:%S"),
              "04-Sep-2021 7:05:09");
    EXPECT_EQ(COleDateTime::GetCurrentTime().GetStatus(), COleDateTime::valid);
}
