#include "zydf/ZfJulian.h"

#include <cmath>

int zfCalendarToJulian(bool ad, int year, int month, int day, int hour, int minute, int second,
                       double *julian) {
    if (year == 0 || (ad && year == 1582 && month == 10 && day >= 5 && day <= 14))
        return -1;
    const int y = ad ? year : 1 - year;
    const double jy = month > 2 ? y : y - 1;
    const double jm = month > 2 ? month + 1 : month + 13;
    double j = std::floor(std::floor(365.25 * jy) + std::floor(30.6001 * jm) + day + 1720995);
    if ((12.0 * y + month) * 31 + day >= 588829) {
        const double a = std::floor(0.01 * jy);
        j += std::floor(0.25 * a) + 2 - a;
    }
    double f = hour / 24.0 - 0.5;
    if (f < 0) {
        f += 1;
        j -= 1;
    }
    *julian = j + f + (minute + second / 60.0) / 60.0 / 24.0;
    return 1;
}

// The date is rounded to whole seconds and split in integer seconds, so a
// time just short of midnight carries into the next day, month and year
// instead of leaving a 60th second or a 32nd day.
int zfJulianToCalendar(bool *ad, int *year, int *month, int *day, int *hour, int *minute,
                       int *second, double julian) {
    const long long secondsPerDay = 86400;
    const long long total = std::llround(julian * secondsPerDay);
    long long a = total / secondsPerDay;
    long long pastNoon = total % secondsPerDay;
    if (pastNoon < 0) {
        pastNoon += secondsPerDay;
        --a;
    }
    // The civil day (from midnight) decides the calendar, so the first
    // Gregorian morning, 15 October 1582, is not taken for a Julian one.
    long long ofDay = pastNoon + secondsPerDay / 2;
    if (ofDay >= secondsPerDay) {
        ++a;
        ofDay -= secondsPerDay;
    }
    double b = static_cast<double>(a);
    if (a >= 2299161) {
        const double alpha = std::floor((a - 1867216 - 0.25) / 36524.25);
        b = a + 1 + alpha - std::floor(0.25 * alpha);
    }
    const double c = b + 1524;
    const double d = std::floor((c - 2439870 - 122.1) / 365.25 + 6680);
    const double e = std::floor(365.25 * d);
    const double g = std::floor((c - e) / 30.6001);
    *day = static_cast<int>(std::floor(c - e - std::floor(30.6001 * g)));
    *month = static_cast<int>(g) - 1;
    if (*month > 12)
        *month -= 12;
    int y = static_cast<int>(std::floor(d - 4715));
    if (*month > 2)
        --y;
    if (y <= 0)
        --y;
    *hour = static_cast<int>(ofDay / 3600);
    *minute = static_cast<int>(ofDay % 3600 / 60);
    *second = static_cast<int>(ofDay % 60);
    *ad = y >= 0;
    *year = y < 0 ? -y : y;
    return 1;
}
