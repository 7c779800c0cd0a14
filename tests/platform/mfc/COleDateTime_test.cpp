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
