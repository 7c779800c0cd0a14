#include "shared/datasets/DatasetTimeConversions.h"

#include "platform/mfc/COleDateTime.h"
#include "shared/datasets/reftimerec.h"

#include <gtest/gtest.h>

namespace {

reftimerec Record(int unit, int stepunit) {
    reftimerec r;
    r.unit = unit;
    r.stepunit = stepunit;
    return r;
}

std::string Text(const reftimerec &r) {
    std::string text = "old";
    const int length = fnRefTimeToText(r, text);
    EXPECT_EQ(length, static_cast<int>(text.size()));
    return text;
}

} // namespace

TEST(DatasetTimeConversions, ReferenceTimeTextsByUnit) {
    reftimerec seconds = Record(4, 4);
    seconds.year = 2001;
    seconds.month = 7;
    seconds.day = 3;
    seconds.hour = 14;
    seconds.minute = 5;
    seconds.seconds = 30.5;
    EXPECT_EQ(Text(seconds), "7/3/2001  14:5:30.5");
    reftimerec days = Record(1, 1);
    days.year = 2000;
    days.month = 3;
    days.days = 15.25;
    EXPECT_EQ(Text(days), "3/2000  15.25");
    reftimerec years = Record(0, 0);
    years.years = 2001.5;
    EXPECT_EQ(Text(years), "2001.5");
    reftimerec minutes = seconds;
    minutes.unit = 3;
    minutes.minutes = 7.5;
    EXPECT_EQ(Text(minutes), "7/3/2001  14:7.5");
    minutes.unit = 2;
    minutes.hours = 1e-5;
    EXPECT_EQ(Text(minutes), "7/3/2001  1e-005");
    EXPECT_EQ(Text(Record(7, 1)), "");
}

TEST(DatasetTimeConversions, StepValuesCountInTheReferenceUnit) {
    reftimerec days = Record(1, 4);
    days.year = 2000;
    days.month = 1;
    days.days = 1.0;
    std::string text;
    fnTimeToDateText(days, 1.5, text);
    EXPECT_EQ(text, "1/2/2000  12:0:0");
    // 90 minutes after the first moment of 1899, held in minutes.
    reftimerec minutes = Record(3, 4);
    minutes.year = 1899;
    minutes.month = 1;
    minutes.day = 1;
    minutes.hour = 0;
    minutes.minutes = 0;
    fnTimeToDateText(minutes, 90, text);
    EXPECT_EQ(text, "1/1/1899  1:30:0");
    minutes.stepunit = 1;
    fnTimeToDateText(minutes, 2 * 1440 + 720, text);
    EXPECT_EQ(text, "1/1899  3.5");
    reftimerec years = Record(0, 0);
    years.years = 2000.0;
    fnTimeToDateText(years, 1.25, text);
    EXPECT_EQ(text, "2001.25");
    EXPECT_EQ(fnTimeToDateText(Record(8, 4), 1, text), 0);
    EXPECT_EQ(text, "");
}

TEST(DatasetTimeConversions, AddingAndSubtractingDates) {
    COleDateTime result;
    fnAddTimeToDate(COleDateTime(2000, 6, 15, 9, 0, 0), result, 1.5, 0);
    EXPECT_EQ(result.Format("%Y-%m-%d %H:%M"), "2001-07-02 12:00");
    fnAddTimeToDate(COleDateTime(2000, 6, 15, 12, 0, 0), result, 36, 2);
    EXPECT_EQ(result.Format("%Y-%m-%d %H:%M"), "2000-06-17 00:00");
    fnAddTimeToDate(COleDateTime(2000, 6, 15, 12, 0, 0), result, 90, 3);
    EXPECT_EQ(result.Format("%H:%M"), "13:30");
    fnAddTimeToDate(COleDateTime(2000, 6, 15, 12, 0, 0), result, 30, 4);
    EXPECT_EQ(result.Format("%H:%M:%S"), "12:00:30");

    double stored = -1;
    EXPECT_DOUBLE_EQ(fnDateDifference(COleDateTime(2000, 1, 1, 0, 0, 0),
                                      COleDateTime(2001, 1, 1, 0, 0, 0), stored, 0),
                     1.0);
    EXPECT_DOUBLE_EQ(stored, 1.0);
    EXPECT_DOUBLE_EQ(fnDateDifference(COleDateTime(2000, 1, 1, 0, 0, 0),
                                      COleDateTime(2001, 1, 1, 0, 0, 0), stored, 1),
                     366);
    EXPECT_DOUBLE_EQ(fnDateDifference(COleDateTime(1999, 12, 15, 0, 0, 0),
                                      COleDateTime(2000, 7, 1, 0, 0, 0), stored, 0),
                     1 + 182.0 / 366);
    EXPECT_DOUBLE_EQ(fnDateDifference(COleDateTime(2000, 1, 1, 0, 0, 0),
                                      COleDateTime(2000, 1, 1, 6, 0, 0), stored, 3),
                     360);
    stored = -1;
    EXPECT_DOUBLE_EQ(fnDateDifference(COleDateTime(2000, 1, 1, 0, 0, 0),
                                      COleDateTime(2000, 1, 3, 0, 0, 0), stored, 9),
                     2);
    EXPECT_EQ(stored, -1);
}

TEST(DatasetTimeConversions, JulianDaysCountFromMidnight) {
    reftimerec noon = Record(4, 4);
    noon.year = 2000;
    noon.month = 1;
    noon.day = 1;
    noon.hour = 12;
    noon.minute = 0;
    noon.seconds = 0;
    double julian = 0;
    EXPECT_EQ(fnJulianDayConvert(true, julian, &noon, nullptr), 2451545);
    EXPECT_DOUBLE_EQ(julian, 2451545.5);
    COleDateTime date(2000, 1, 1, 12, 0, 0);
    EXPECT_EQ(fnJulianDayConvert(true, julian, nullptr, &date), 2451545);

    reftimerec back = Record(4, 4);
    julian = 2451545.5;
    fnJulianDayConvert(false, julian, &back, &date);
    EXPECT_EQ(back.year, 2000);
    EXPECT_EQ(back.month, 1);
    EXPECT_EQ(back.day, 1);
    EXPECT_EQ(back.hour, 12);
    EXPECT_EQ(back.minute, 0);
    EXPECT_EQ(back.seconds, 0);
    EXPECT_EQ(date.Format("%Y-%m-%d %H:%M:%S"), "2000-01-01 12:00:00");

    // 23:59:59.7 rounds its seconds to 60: the next minute, hour and day.
    julian = 2451545.0 + (86399.7 / 86400);
    fnJulianDayConvert(false, julian, &back, nullptr);
    EXPECT_EQ(back.day, 2);
    EXPECT_EQ(back.hour, 0);
    EXPECT_EQ(back.minute, 0);
    EXPECT_EQ(back.seconds, 0);
    // 29 February 2000 and back.
    noon.month = 2;
    noon.day = 29;
    noon.hour = 6;
    noon.minute = 30;
    noon.seconds = 15;
    fnJulianDayConvert(true, julian, &noon, nullptr);
    fnJulianDayConvert(false, julian, &back, nullptr);
    EXPECT_EQ(back.month, 2);
    EXPECT_EQ(back.day, 29);
    EXPECT_EQ(back.hour, 6);
    EXPECT_EQ(back.minute, 30);
    EXPECT_EQ(back.seconds, 15);
    EXPECT_EQ(fnJulianDayConvert(true, julian, nullptr, nullptr), 0);
}
