#include "shared/datasets/RefTimeUnitChange.h"

#include "shared/datasets/reftimerec.h"

#include <gtest/gtest.h>

namespace {

reftimerec RefTimeOn(int year, int month, int unit) {
    reftimerec record;
    record.unit = unit;
    record.year = year;
    record.month = month;
    record.day = record.hour = record.minute = 0;
    record.days = record.hours = record.minutes = record.seconds = 0;
    return record;
}

} // namespace

TEST(RefTimeUnitChange, CoarserToFinerSplitsOffTheWholeFields) {
    reftimerec days = RefTimeOn(2001, 3, 1);
    days.days = 15.75;
    reftimerec hours = days;
    fnChangeRefTimeUnit(hours, 1, 2);
    EXPECT_EQ(hours.unit, 2);
    EXPECT_EQ(hours.day, 15);
    EXPECT_DOUBLE_EQ(hours.hours, 18);
    reftimerec minutes = days;
    fnChangeRefTimeUnit(minutes, 1, 3);
    EXPECT_EQ(minutes.day, 15);
    EXPECT_EQ(minutes.hour, 18);
    EXPECT_DOUBLE_EQ(minutes.minutes, 0);
    reftimerec seconds = hours;
    seconds.hours = 18.5125;
    fnChangeRefTimeUnit(seconds, 2, 4);
    EXPECT_EQ(seconds.hour, 18);
    EXPECT_EQ(seconds.minute, 30);
    EXPECT_NEAR(seconds.seconds, 45, 1e-9);
}

TEST(RefTimeUnitChange, SecondsThatRoundToAMinuteCarry) {
    reftimerec record = RefTimeOn(2001, 3, 3);
    record.day = 2;
    record.hour = 5;
    record.minutes = 10 + 59.99995 / 60;
    fnChangeRefTimeUnit(record, 3, 4);
    EXPECT_EQ(record.minute, 11);
    EXPECT_EQ(record.seconds, 0);
}

TEST(RefTimeUnitChange, FinerToCoarserGathersTheFields) {
    reftimerec record = RefTimeOn(2001, 3, 4);
    record.day = 15;
    record.hour = 18;
    record.minute = 30;
    record.seconds = 36;
    const struct {
        int to;
        double reftimerec::*field;
        double value;
    } cases[] = {
        {3, &reftimerec::minutes, 30.6},
        {2, &reftimerec::hours, 18.51},
        {1, &reftimerec::days, 15 + 18.51 / 24},
    };
    for (const auto &c : cases) {
        reftimerec changed = record;
        fnChangeRefTimeUnit(changed, 4, c.to);
        EXPECT_NEAR(changed.*c.field, c.value, 1e-12) << c.to;
        EXPECT_EQ(changed.day, 15);
    }
}

TEST(RefTimeUnitChange, YearsGoThroughTheDayCount) {
    // The years scale runs one day behind the calendar fields.
    reftimerec record = RefTimeOn(0, 1, 0);
    record.years = 2001.0;
    fnChangeRefTimeUnit(record, 0, 1);
    EXPECT_EQ(record.unit, 1);
    EXPECT_EQ(record.year, 2000);
    EXPECT_EQ(record.month, 12);
    EXPECT_DOUBLE_EQ(record.days, 31.0);

    reftimerec back = RefTimeOn(2001, 1, 1);
    back.days = 1.0;
    back.years = 5;
    fnChangeRefTimeUnit(back, 1, 0);
    EXPECT_EQ(back.unit, 0);
    EXPECT_NEAR(back.years, 2001 + 1.0 / 365, 1e-9);
    EXPECT_EQ(back.year, 2001);
}
