#pragma once

// The reference time of a dataset's time steps. Units: 0 years,
// 1 days, 2 hours, 3 minutes, 4 seconds. Which fields carry the time depends
// on `unit`: 0 `years`; 1 `year`, `month`, `days`; 2 adds `day`, `hours`;
// 3 `day`, `hour`, `minutes`; 4 `day`, `hour`, `minute`, `seconds`.
struct reftimerec {
    // A new record holds the current local time (fnSetCurrentTime).
    reftimerec();

    int unit = 4;
    // The unit of the time-step values counted from the reference time; a
    // step's value is counted in `unit`, `stepunit` sets the precision of its
    // texts.
    int stepunit = 4;
    int month = 1;
    double years = 0;
    int year = 0;
    double days = 0;
    int day = 0;
    double hours = 0;
    int hour = 0;
    double minutes = 0;
    int minute = 0;
    double seconds = 0;
    // Set to 1 by fnSetCurrentTime; nothing reads it.
    int flag = 0;
};

// The current local date and time, unit and stepunit 4, flag 1; a field the
// clock cannot give is -1.
reftimerec &fnSetCurrentTime(reftimerec &record);
// Copies unit and stepunit and the fields the source's unit uses.
void fnCopyRefTime(reftimerec &destination, const reftimerec &source);
// 1 <= day <= the month's length; a month number other than 1 ... 12 counts as
// February.
bool fnIsValidDay(int year, int month, int day);
bool fnIsValidRefTime(const reftimerec &record);
// Days counted so that 1 January of year 0 at 0:00 is 1.0 (the years scale
// runs one day behind: `years` 0.0 is 0.0).
double fnRefTimeToDays(const reftimerec &record);
// Fills result in the unit base.stepunit from a day position counted from
// the base's year (and month, when the base's unit is not 0). Result's unit
// is left as it was.
void fnRefTimeFromDays(const reftimerec &base, double days, reftimerec &result);

// Gregorian leap year; the length of a year and of a month.
bool fnIsLeapYear(int year);
int fnDaysInYear(int year);
int fnDaysInMonth(int year, int month);
