#include "shared/general/gen_dates_times.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_duration;

ptime At(int year, int month, int day, int hour, int minute, int second) {
    return ptime(boost::gregorian::date(static_cast<unsigned short>(year),
                                        static_cast<unsigned short>(month),
                                        static_cast<unsigned short>(day)),
                 time_duration(hour, minute, second));
}

TEST(gen_dates_times, JulianDays) {
    double julian = 0;
    ptime noon = At(2000, 1, 1, 12, 0, 0);
    ptime midnight = At(2000, 1, 1, 0, 0, 0);
    gnPtimeJulian(true, julian, midnight);
    EXPECT_EQ(julian, 2451545.0);
    gnPtimeJulian(true, julian, noon);
    EXPECT_EQ(julian, 2451545.5);

    struct Case {
        double julian;
        int year, month, day, hour;
    };
    for (const Case &c : {Case{2451545.5, 2000, 1, 1, 12}, Case{2451545.99, 2000, 1, 1, 24},
                          Case{2444422.0, 1980, 7, 1, 0}, Case{2451604.25, 2000, 2, 29, 6}}) {
        double value = c.julian;
        int year = 0, month = 0, day = 0, hour = 0;
        gnJulianDay(false, value, year, month, day, hour);
        EXPECT_EQ(year, c.year) << c.julian;
        EXPECT_EQ(month, c.month) << c.julian;
        EXPECT_EQ(day, c.day) << c.julian;
        EXPECT_EQ(hour, c.hour) << c.julian;
        if (c.hour < 24) {
            double back = 0;
            gnJulianDay(true, back, year, month, day, hour);
            EXPECT_EQ(back, c.julian);
        }
    }
}

TEST(gen_dates_times, DateTimesThroughJulianDays) {
    COleDateTime dateTime(2000, 1, 1, 7, 25, 40);
    double julian = 2451545.99; // hour 24 of 2000-01-01
    gnOleDateTimeJulian(false, julian, dateTime);
    EXPECT_EQ(dateTime.GetYear(), 2000);
    EXPECT_EQ(dateTime.GetMonth(), 1);
    EXPECT_EQ(dateTime.GetDay(), 2);
    EXPECT_EQ(dateTime.GetHour(), 0);
    EXPECT_EQ(dateTime.GetMinute(), 25);
    EXPECT_EQ(dateTime.GetSecond(), 40);
    julian = 2451545.5;
    gnOleDateTimeJulian(false, julian, dateTime);
    EXPECT_EQ(dateTime.GetDay(), 1);
    EXPECT_EQ(dateTime.GetHour(), 12);
    double back = 0;
    gnOleDateTimeJulian(true, back, dateTime);
    EXPECT_EQ(back, 2451545.5);

    ptime time = At(1999, 12, 31, 3, 15, 9);
    julian = 2451545.99;
    gnPtimeJulian(false, julian, time);
    EXPECT_EQ(time, At(2000, 1, 2, 0, 15, 9));
    ptime special(boost::date_time::not_a_date_time);
    gnPtimeJulian(false, julian, special);
    EXPECT_TRUE(special.is_not_a_date_time());
    julian = 100.0; // a year far before the date library's range
    EXPECT_ANY_THROW(gnPtimeJulian(false, julian, time));
}

TEST(gen_dates_times, DateTextsOfDataFiles) {
    struct Case {
        const char *date;
        const char *time;
        double value;
    };
    for (const Case &c :
         {Case{"7/1/1980", "5:00", 29403.208333}, Case{"July 1, 1980", "", 29403.0},
          Case{"", "4", 4.0}, Case{"", "NaN", 0.0}, Case{"", "x", 0.0},
          Case{"1980-07-01", "17:30:00", 29403.729167}, Case{"1 Jul 1980", "5:00 PM", 29403.708333},
          Case{"Jul. 1 1980", "12:00am", 29403.0}, Case{"7/1/80", "", 29403.0},
          Case{"1-Jul-1980", "", 29403.0}, Case{"12/30/1899", "6:00", 0.25},
          Case{"not a date", "", 0.0}, Case{"7/1", "", 0.0}, Case{"2/30/1980", "", -1.0},
          Case{"7/1/1980", "25:00", -1.0}, Case{"13/1/1980", "", -1.0}}) {
        EXPECT_NEAR(gnDateTimeStringsToDouble(c.date, c.time), c.value, 1e-5)
            << c.date << " | " << c.time;
    }
}

TEST(gen_dates_times, UserFormatShowsFourDigitYears) {
    const COleDateTime dateTime(1980, 7, 1, 17, 5, 9);
    const char *old = std::getenv("LC_ALL");
    const std::string saved = old ? old : "";
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    EXPECT_EQ(gnFormatDateTime(&dateTime, GN_DATE), "01/07/1980"); // "%d/%m/%y" in en_GB
    EXPECT_EQ(gnFormatDateTime(&dateTime, GN_TIME), "17:05:09");
    EXPECT_EQ(gnFormatDateTime(&dateTime, GN_DATE | GN_TIME), "01/07/1980 17:05:09");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(gnFormatDateTime(&dateTime, GN_DATE), "01.07.1980");
    if (old)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(gnFormatDateTime(nullptr, 3), "");
    const COleDateTime invalid(1980, 2, 30, 0, 0, 0);
    EXPECT_EQ(gnFormatDateTime(&invalid, 3), "");
}

} // namespace
