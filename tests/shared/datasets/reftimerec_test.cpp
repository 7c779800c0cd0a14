#include "shared/datasets/reftimerec.h"

#include "platform/mfc/COleDateTime.h"

#include <gtest/gtest.h>

namespace {

reftimerec DayRecord(int year, int month, double days, int stepunit) {
    reftimerec r;
    r.unit = 1;
    r.stepunit = stepunit;
    r.year = year;
    r.month = month;
    r.days = days;
    return r;
}

reftimerec YearRecord(double years, int stepunit) {
    reftimerec r;
    r.unit = 0;
    r.stepunit = stepunit;
    r.years = years;
    return r;
}

} // namespace

TEST(reftimerec, NewRecordHoldsTheLocalClockInSeconds) {
    const COleDateTime before = COleDateTime::GetCurrentTime();
    reftimerec r;
    EXPECT_EQ(r.unit, 4);
    EXPECT_EQ(r.stepunit, 4);
    EXPECT_EQ(r.flag, 1);
    EXPECT_GE(r.year, before.GetYear());
    EXPECT_EQ(r.years, r.year);
    EXPECT_EQ(r.days, r.day);
    EXPECT_EQ(r.hours, r.hour);
    EXPECT_EQ(r.minutes, r.minute);
    EXPECT_GE(r.seconds, 0);
    EXPECT_LE(r.seconds, 59);
    EXPECT_TRUE(fnIsValidRefTime(r));
}

TEST(reftimerec, ValidDaysFollowTheGregorianLeapYears) {
    EXPECT_TRUE(fnIsValidDay(2000, 2, 29));
    EXPECT_TRUE(fnIsValidDay(2004, 2, 29));
    EXPECT_FALSE(fnIsValidDay(1900, 2, 29));
    EXPECT_FALSE(fnIsValidDay(2001, 2, 29));
    EXPECT_FALSE(fnIsValidDay(2001, 4, 31));
    EXPECT_TRUE(fnIsValidDay(2001, 12, 31));
    EXPECT_FALSE(fnIsValidDay(2001, 12, 0));
    // Another month number counts as February.
    EXPECT_TRUE(fnIsValidDay(2000, 13, 29));
    EXPECT_FALSE(fnIsValidDay(2001, 13, 29));
}

TEST(reftimerec, ValidityByUnit) {
    reftimerec r = YearRecord(-5.5, 0);
    EXPECT_TRUE(fnIsValidRefTime(r));
    r = DayRecord(2000, 2, 29.9, 1);
    EXPECT_TRUE(fnIsValidRefTime(r));
    r.month = 13;
    EXPECT_FALSE(fnIsValidRefTime(r));
    r = DayRecord(2001, 2, 29.0, 1);
    EXPECT_FALSE(fnIsValidRefTime(r));
    r.unit = 2;
    r.month = 3;
    r.day = 1;
    r.hours = 24;
    EXPECT_TRUE(fnIsValidRefTime(r));
    r.hours = 24.5;
    EXPECT_FALSE(fnIsValidRefTime(r));
    r.unit = 4;
    r.hour = 24;
    r.minute = 60;
    r.seconds = 60;
    EXPECT_TRUE(fnIsValidRefTime(r));
    r.seconds = 60.1;
    EXPECT_FALSE(fnIsValidRefTime(r));
    r.unit = 5;
    EXPECT_FALSE(fnIsValidRefTime(r));
}

TEST(reftimerec, CopyTakesOnlyTheFieldsOfTheSourceUnit) {
    reftimerec source = DayRecord(2010, 7, 4.5, 3);
    source.day = 9;
    source.hours = 9.5;
    reftimerec destination;
    destination.day = 2;
    destination.hours = 2.5;
    fnCopyRefTime(destination, source);
    EXPECT_EQ(destination.unit, 1);
    EXPECT_EQ(destination.stepunit, 3);
    EXPECT_EQ(destination.year, 2010);
    EXPECT_EQ(destination.month, 7);
    EXPECT_EQ(destination.days, 4.5);
    EXPECT_EQ(destination.day, 2);
    EXPECT_EQ(destination.hours, 2.5);
}

TEST(reftimerec, DayCountStartsAtYearZero) {
    EXPECT_DOUBLE_EQ(fnRefTimeToDays(DayRecord(0, 1, 1.0, 1)), 1.0);
    EXPECT_DOUBLE_EQ(fnRefTimeToDays(YearRecord(0.0, 1)), 0.0);
    // Year 0 is a leap year: 1 January of year 1 is day 367.
    EXPECT_DOUBLE_EQ(fnRefTimeToDays(DayRecord(1, 1, 1.0, 1)), 367.0);
    EXPECT_DOUBLE_EQ(fnRefTimeToDays(YearRecord(2012.5, 1)),
                     fnRefTimeToDays(YearRecord(2012, 1)) + 183);
    reftimerec seconds = DayRecord(2000, 3, 0, 4);
    seconds.unit = 4;
    seconds.day = 2;
    seconds.hour = 6;
    seconds.minute = 30;
    seconds.seconds = 36;
    EXPECT_DOUBLE_EQ(fnRefTimeToDays(seconds),
                     fnRefTimeToDays(DayRecord(2000, 3, 2, 1)) + 0.25 + 30.6 / 1440);
}

TEST(reftimerec, DayCountRoundTripsThroughTheCalendar) {
    for (const int year : {2000, 2004, 1999, 1900}) {
        const double count = fnRefTimeToDays(DayRecord(year, 12, 31.0, 1));
        reftimerec result;
        fnRefTimeFromDays(DayRecord(0, 1, 1.0, 1), count, result);
        EXPECT_EQ(result.year, year);
        EXPECT_EQ(result.month, 12);
        EXPECT_DOUBLE_EQ(result.days, 31.0);
    }
    const double leapDay = fnRefTimeToDays(DayRecord(2000, 2, 29.0, 1));
    reftimerec result;
    fnRefTimeFromDays(DayRecord(0, 1, 1.0, 1), leapDay, result);
    EXPECT_EQ(result.year, 2000);
    EXPECT_EQ(result.month, 2);
    EXPECT_DOUBLE_EQ(result.days, 29.0);
}

TEST(reftimerec, TheYearsScaleRunsOneDayBehindTheCalendar) {
    reftimerec result;
    fnRefTimeFromDays(YearRecord(0.0, 1), fnRefTimeToDays(YearRecord(2001.0, 1)), result);
    EXPECT_EQ(result.year, 2000);
    EXPECT_EQ(result.month, 12);
    EXPECT_DOUBLE_EQ(result.days, 31.0);

    reftimerec years;
    fnRefTimeFromDays(DayRecord(0, 1, 1.0, 0), fnRefTimeToDays(DayRecord(2001, 1, 1.0, 1)), years);
    EXPECT_DOUBLE_EQ(years.years, 2001 + 1.0 / 365);
}

TEST(reftimerec, FromDaysCountsFromTheBaseMonthAndRoundsTheSmallUnits) {
    reftimerec result;
    // 1.5 days past 31 January 2001 in hours: 1 February 12:00.
    fnRefTimeFromDays(DayRecord(2001, 1, 1.0, 2), 32.5, result);
    EXPECT_EQ(result.year, 2001);
    EXPECT_EQ(result.month, 2);
    EXPECT_EQ(result.day, 1);
    EXPECT_DOUBLE_EQ(result.hours, 12.0);
    // December runs on into January of the next year.
    fnRefTimeFromDays(DayRecord(2001, 12, 1.0, 4), 33.75 + 0.2 / 86400, result);
    EXPECT_EQ(result.year, 2002);
    EXPECT_EQ(result.month, 1);
    EXPECT_EQ(result.day, 2);
    EXPECT_EQ(result.hour, 18);
    EXPECT_EQ(result.minute, 0);
    EXPECT_NEAR(result.seconds, 0.2, 1e-6);
    // Seconds of 59.9995 or more become the next minute.
    fnRefTimeFromDays(DayRecord(2001, 5, 1.0, 4), 1 + (59.99996 / 60) / 1440, result);
    EXPECT_EQ(result.day, 1);
    EXPECT_EQ(result.hour, 0);
    EXPECT_EQ(result.minute, 1);
    EXPECT_EQ(result.seconds, 0.0);
    // Hours of 23.9995 or more become the next day.
    fnRefTimeFromDays(DayRecord(2001, 5, 1.0, 2), 1.99999, result);
    EXPECT_EQ(result.day, 2);
    EXPECT_EQ(result.hours, 0.0);
    // Before the first day: day 1, days + 1.
    fnRefTimeFromDays(DayRecord(2001, 5, 1.0, 3), 0.5, result);
    EXPECT_EQ(result.day, 1);
    fnRefTimeFromDays(DayRecord(2001, 5, 1.0, 1), 0.5, result);
    EXPECT_DOUBLE_EQ(result.days, 1.5);
}
