#include "shared/datasets/reftimerec.h"

#include "platform/mfc/COleDateTime.h"

#include <cmath>

reftimerec::reftimerec() { fnSetCurrentTime(*this); }

bool fnIsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int fnDaysInYear(int year) { return fnIsLeapYear(year) ? 366 : 365; }

int fnDaysInMonth(int year, int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return fnIsLeapYear(year) ? 29 : 28;
    }
}

namespace {

// Y(y): the days of the years 0 ... y - 1.
double RefDaysBeforeYear(int year) {
    if (year <= 0)
        return 0;
    const long long y = year - 1;
    // Leap years among 0 ... y: year 0 plus y/4 - y/100 + y/400.
    const long long leaps = 1 + y / 4 - y / 100 + y / 400;
    return 365.0 * year + static_cast<double>(leaps);
}

// M(y, m): the days of the months 1 ... m - 1.
double RefDaysBeforeMonth(int year, int month) {
    double total = 0;
    for (int m = 1; m < month && m <= 12; ++m)
        total += fnDaysInMonth(year, m);
    return total;
}

} // namespace

reftimerec &fnSetCurrentTime(reftimerec &r) {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    r.unit = 4;
    r.stepunit = 4;
    r.month = now.GetMonth();
    r.year = now.GetYear();
    r.years = r.year;
    r.day = now.GetDay();
    r.days = r.day;
    r.hour = now.GetHour();
    r.hours = r.hour;
    r.minute = now.GetMinute();
    r.minutes = r.minute;
    r.seconds = now.GetSecond();
    r.flag = 1;
    return r;
}

void fnCopyRefTime(reftimerec &d, const reftimerec &s) {
    d.unit = s.unit;
    d.stepunit = s.stepunit;
    if (s.unit == 0) {
        d.years = s.years;
        return;
    }
    if (s.unit < 1 || s.unit > 4)
        return;
    // Each finer unit uses the whole fields of the coarser ones and a real
    // field of its own.
    d.year = s.year;
    d.month = s.month;
    if (s.unit == 1)
        d.days = s.days;
    else
        d.day = s.day;
    if (s.unit == 2)
        d.hours = s.hours;
    else if (s.unit >= 3)
        d.hour = s.hour;
    if (s.unit == 3)
        d.minutes = s.minutes;
    if (s.unit == 4) {
        d.minute = s.minute;
        d.seconds = s.seconds;
    }
}

bool fnIsValidDay(int year, int month, int day) {
    return day >= 1 && day <= fnDaysInMonth(year, month);
}

bool fnIsValidRefTime(const reftimerec &r) {
    if (r.unit == 0)
        return true;
    if (r.unit < 0 || r.unit > 4 || r.month < 1 || r.month > 12)
        return false;
    if (r.unit == 1)
        return fnIsValidDay(r.year, r.month, static_cast<int>(std::trunc(r.days)));
    if (!fnIsValidDay(r.year, r.month, r.day))
        return false;
    if (r.unit == 2)
        return r.hours >= 0 && r.hours <= 24;
    if (r.hour < 0 || r.hour > 24)
        return false;
    if (r.unit == 3)
        return r.minutes >= 0 && r.minutes <= 60;
    return r.minute >= 0 && r.minute <= 60 && r.seconds >= 0 && r.seconds <= 60;
}

double fnRefTimeToDays(const reftimerec &r) {
    if (r.unit == 0) {
        const int y = static_cast<int>(std::trunc(r.years));
        return RefDaysBeforeYear(y) + (r.years - y) * fnDaysInYear(y);
    }
    const double d = RefDaysBeforeYear(r.year) + RefDaysBeforeMonth(r.year, r.month);
    switch (r.unit) {
    case 1:
        return d + r.days;
    case 2:
        return d + r.day + r.hours / 24;
    case 3:
        return d + r.day + r.hour / 24.0 + r.minutes / 1440;
    case 4:
        return d + r.day + r.hour / 24.0 + r.minute / 1440.0 + r.seconds / 86400;
    default:
        return d;
    }
}

void fnRefTimeFromDays(const reftimerec &b, double x, reftimerec &r) {
    const int v = b.stepunit;
    int y = 0;
    if (b.unit == 0) {
        y = static_cast<int>(std::trunc(b.years));
        x += (b.years - y) * fnDaysInYear(y);
    } else {
        y = b.year;
    }
    while (x >= fnDaysInYear(y) + 1) {
        x -= fnDaysInYear(y);
        ++y;
    }
    if (v == 0) {
        r.years = y + x / fnDaysInYear(y);
        return;
    }
    int m = b.unit != 0 ? b.month : 1;
    if (m < 1)
        m = 1;
    while (x >= fnDaysInMonth(y, m) + 1) {
        x -= fnDaysInMonth(y, m);
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    r.year = y;
    r.month = m;
    if (v == 1) {
        r.days = x < 1 ? x + 1 : x;
        return;
    }
    if (v < 2 || v > 4)
        return;
    r.day = static_cast<int>(std::trunc(x));
    double hours = (x - r.day) * 24;
    if (hours < 0.0005) {
        hours = 0;
    } else if (hours >= 23.9995) {
        hours = 0;
        ++r.day;
    }
    r.hours = hours;
    if (v >= 3) {
        r.hour = static_cast<int>(std::trunc(hours));
        double minutes = (hours - r.hour) * 60;
        if (minutes < 0.0005) {
            minutes = 0;
        } else if (minutes >= 59.9995) {
            minutes = 0;
            ++r.hour;
        }
        r.minutes = minutes;
        if (v == 4) {
            r.minute = static_cast<int>(std::trunc(minutes));
            double seconds = (minutes - r.minute) * 60;
            if (seconds < 0.0005) {
                seconds = 0;
            } else if (seconds >= 59.9995) {
                seconds = 0;
                ++r.minute;
            }
            r.seconds = seconds;
        }
    }
    if (r.day == 0)
        r.day = 1;
    if (r.month == 0)
        r.month = 1;
}
