#pragma once

// Calendar dates and Julian dates (days from noon, 1 January 4713 BC, with
// the time of day as fraction). Dates from 15 October 1582 on are Gregorian,
// earlier ones Julian; years before the Christian era are given as positive
// numbers with ad false.

// 1, or -1 for year 0 and for the days the Gregorian reform dropped
// (5 to 14 October 1582).
int zfCalendarToJulian(bool ad, int year, int month, int day, int hour, int minute, int second,
                       double *julian);
// The date rounded to the nearest second; result 1.
int zfJulianToCalendar(bool *ad, int *year, int *month, int *day, int *hour, int *minute,
                       int *second, double julian);
