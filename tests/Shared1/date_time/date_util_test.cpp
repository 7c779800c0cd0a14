#include "Shared1/date_time/date_util.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

using boost::posix_time::time_from_string;

TEST(date_util, CanonicalFormAndTimeOfDay) {
    const auto time = time_from_string("2002-01-20 23:59:59.000");
    EXPECT_EQ(time.date().year(), 2002);
    EXPECT_EQ(time.date().month(), 1);
    EXPECT_EQ(time.date().day(), 20);
    const auto other = time_from_string("2002-01-20 23:59:58.000");
    EXPECT_EQ(other - boost::posix_time::ptime(other.date()),
              boost::posix_time::time_duration(23, 59, 58));
    EXPECT_THROW(time_from_string("2002-13-20 00:00:00"), boost::gregorian::bad_month);
}

TEST(date_util, FormatDateTime) {
    const auto time = time_from_string("1981-08-20 08:05:00");
    EXPECT_EQ(zyl::FormatDateTime(time, "%H:%M"), "08:05");
    EXPECT_EQ(zyl::FormatDateTime(time, "%m %d %Y"), "08 20 1981");
    EXPECT_EQ(zyl::FormatDateTime(time, zyl::KmlTimeStampFormat), "1981-08-20T08:05:00Z");
    EXPECT_EQ(zyl::FormatDateTime(time, "%A %d %B"), "Thursday 20 August");
    EXPECT_EQ(zyl::FormatDateTime(boost::posix_time::ptime(), "%Y"), "not-a-date-time");
}

TEST(date_util, NamesAreEnglishWhateverTheGlobalLocale) {
    std::locale previous;
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error &) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    const auto text = zyl::FormatDateTime(time_from_string("1981-03-20 08:05:00"), "%B");
    std::locale::global(previous);
    EXPECT_EQ(text, "March");
}
