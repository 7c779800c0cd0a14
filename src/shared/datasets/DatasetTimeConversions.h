#pragma once

#include <string>

class COleDateTime;
struct reftimerec;

// Calendar texts and dates of dataset time steps. Units: 0 years, 1 days,
// 2 hours, 3 minutes, 4 seconds.

// The record's time in the precision of its unit, as "7/3/2001  14:5:30.5"
// (unit 4); empty for another unit. Answers the length.
int fnRefTimeToText(const reftimerec &record, std::string &text);
// The calendar time of a step value counted from the reference in the
// reference's unit, filled in the precision of `unit` (the result's unit).
// Every date of a step comes from here. False for a reference of another
// unit.
bool fnStepDate(const reftimerec &reference, double value, int unit, reftimerec &result);
// The calendar time of a step value as text in the precision of the
// reference's step unit.
int fnTimeToDateText(const reftimerec &reference, double value, std::string &text);
// result = date + value counted in the unit; unit 0 counts whole years from
// 1 January of the date's year and the fraction in days of the year reached.
void fnAddTimeToDate(const COleDateTime &date, COleDateTime &result, double value, int unit);
// The time from start to end in the unit, also stored in result (units 0 ...
// 4); another unit answers the days and leaves result alone.
double fnDateDifference(const COleDateTime &start, const COleDateTime &end, double &result,
                        int unit);
// Between a calendar date and time (the record's fields when given, else the
// date's) and a Julian day with its fraction counted from midnight (1 January
// 2000 at noon is 2451545.5). Answers the whole day number going to Julian.
int fnJulianDayConvert(bool toJulian, double &julian, reftimerec *record, COleDateTime *date);
