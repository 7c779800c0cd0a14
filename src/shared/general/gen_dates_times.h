#pragma once

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>

// Dates between the framework's date-time, the posix time and Julian days.
// The Julian day here starts at midnight (2000-01-01 00:00 is 2451545.0) and
// carries whole hours only.

// toJulian: the Julian day from year, month, day and hour; else the parts
// from the Julian day, whose fraction is rounded to an hour (a fraction of
// 23.5/24 or more gives hour 24 of the same day).
void gnJulianDay(bool toJulian, double &julian, int &year, int &month, int &day, int &hour);
// The same for a date-time, which keeps its minutes and seconds; hour 24
// becomes 00:00 of the next day.
void gnOleDateTimeJulian(bool toJulian, double &julian, COleDateTime &dateTime);
// The same for a posix time; a special value stays as it is (and gives no
// Julian day). A day out of the date library's range throws its exception.
void gnPtimeJulian(bool toJulian, double &julian, boost::posix_time::ptime &time);

// The date value of a date text and a time text from a data file. The
// date is read in fixed forms, the same for every user: "7/1/1980" (month,
// day, year), "1980-07-01", "July 1, 1980", "1 Jul 1980"; two-digit years
// below 30 are in the 2000s. The time is "5:00", "5:00:30", with an
// optional AM or PM. 0 for a text that is no date, -1 for a date or time
// that does not exist. An empty date text reads the time text as a number
// (0 when it is none).
double gnDateTimeStringsToDouble(const std::string &date, const std::string &time);

enum gnDateTimeParts { GN_DATE = 1, GN_TIME = 2 };
// The date (flag 1), the time (flag 2) or both in the user's regional
// format, the year always with four digits; empty for a missing or invalid
// date-time.
CString gnFormatDateTime(const COleDateTime *dateTime, int flags);
