#include "shared/datasets/DatasetTimeConversions.h"

#include "Shared1/num_util/Rounding.h"
#include "Shared1/util/StringPrintf.h"
#include "platform/mfc/COleDateTime.h"
#include "shared/datasets/reftimerec.h"

#include <cmath>

namespace {

// A fraction this close to zero, relative to 2 - x, is zero.
bool JulianFractionIsZero(double x) {
    return std::fabs(x) <= 1.1920928955078125e-7 * std::fabs(2 - x);
}

} // namespace

int fnRefTimeToText(const reftimerec &r, std::string &text) {
    text.clear();
    const PrintfArg month(r.month), year(r.year), day(r.day), hour(r.hour), minute(r.minute);
    switch (r.unit) {
    case 0:
        return StringPrintf(text, "%g", PrintfArg(r.years));
    case 1:
        return StringPrintf(text, "%d/%d  %g", month, year, PrintfArg(r.days));
    case 2:
        return StringPrintf(text, "%d/%d/%d  %g", month, day, year, PrintfArg(r.hours));
    case 3:
        return StringPrintf(text, "%d/%d/%d  %d:%g", month, day, year, hour, PrintfArg(r.minutes));
    case 4:
        return StringPrintf(text, "%d/%d/%d  %d:%d:%g", month, day, year, hour, minute,
                            PrintfArg(r.seconds));
    default:
        return 0;
    }
}

bool fnStepDate(const reftimerec &r, double v, int unit, reftimerec &result) {
    double x = 0;
    switch (r.unit) {
    case 0: {
        reftimerec later = r;
        later.years = r.years + v;
        x = fnRefTimeToDays(later) - fnRefTimeToDays(r);
        break;
    }
    case 1:
        x = r.days + v;
        break;
    case 2:
        x = r.day + v / 24 + r.hours / 24;
        break;
    case 3:
        x = r.day + v / 1440 + r.hour / 24.0 + r.minutes / 1440;
        break;
    case 4:
        x = r.day + v / 86400 + r.hour / 24.0 + r.minute / 1440.0 + r.seconds / 86400;
        break;
    default:
        return false;
    }
    reftimerec base = r;
    base.stepunit = unit;
    result = r;
    fnRefTimeFromDays(base, x, result);
    result.unit = unit;
    return true;
}

int fnTimeToDateText(const reftimerec &r, double v, std::string &text) {
    text.clear();
    reftimerec result;
    if (!fnStepDate(r, v, r.stepunit, result))
        return 0;
    return fnRefTimeToText(result, text);
}

void fnAddTimeToDate(const COleDateTime &t, COleDateTime &result, double v, int unit) {
    switch (unit) {
    case 0: {
        const double years = std::trunc(v);
        const COleDateTime start(t.GetYear() + static_cast<int>(years), 1, 1, 0, 0, 0);
        result = start + (v - years) * fnDaysInYear(start.GetYear());
        break;
    }
    case 2:
        result = t + v / 24;
        break;
    case 3:
        result = t + v / 1440;
        break;
    case 4:
        result = t + v / 86400;
        break;
    default:
        result = t + v;
        break;
    }
}

double fnDateDifference(const COleDateTime &a, const COleDateTime &b, double &result, int unit) {
    const double days = b - a;
    double answer = days;
    switch (unit) {
    case 0: {
        const int year = b.GetYear();
        const COleDateTime start(year, 1, 1, 0, 0, 0);
        answer = (year - a.GetYear()) + (b - start) / fnDaysInYear(year);
        break;
    }
    case 1:
        break;
    case 2:
        answer = days * 24;
        break;
    case 3:
        answer = days * 1440;
        break;
    case 4:
        answer = days * 86400;
        break;
    default:
        return days;
    }
    result = answer;
    return answer;
}

int fnJulianDayConvert(bool toJulian, double &j, reftimerec *record, COleDateTime *date) {
    if (!record && !date)
        return 0;
    if (toJulian) {
        const int year = record ? record->year : date->GetYear();
        const int month = record ? record->month : date->GetMonth();
        const int day = record ? record->day : date->GetDay();
        const int hour = record ? record->hour : date->GetHour();
        const int minute = record ? record->minute : date->GetMinute();
        const double second = record ? record->seconds : date->GetSecond();
        const int n = day - 32075 + 1461 * (year + 4800 + (month - 14) / 12) / 4 +
                      367 * (month - 2 - 12 * ((month - 14) / 12)) / 12 -
                      3 * ((year + 4900 + (month - 14) / 12) / 100) / 4;
        j = n + hour / 24.0 + minute / 1440.0 + second / 86400;
        return n;
    }
    const double h = (j - std::trunc(j)) * 24;
    int hour = static_cast<int>(std::trunc(h));
    double f = h - hour;
    int minute = 0;
    double second = 0;
    if (!JulianFractionIsZero(f)) {
        minute = static_cast<int>(std::trunc(f * 60));
        const double g = f * 60 - minute;
        if (!JulianFractionIsZero(g))
            second = zyl::RoundToInteger(g * 60);
    }
    if (second > 59) {
        second = 0;
        ++minute;
    }
    if (minute >= 60) {
        minute = 0;
        ++hour;
    }
    long long n = static_cast<long long>(std::trunc(j));
    if (hour > 23) {
        hour = 0;
        ++n;
    }
    long long l = n + 68569;
    const long long n4 = 4 * l / 146097;
    l = l - (146097 * n4 + 3) / 4;
    const long long i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const long long k = 80 * l / 2447;
    const auto day = static_cast<int>(l - 2447 * k / 80);
    l = k / 11;
    const auto month = static_cast<int>(k + 2 - 12 * l);
    const auto year = static_cast<int>(100 * (n4 - 49) + i + l);
    if (record) {
        record->year = year;
        record->month = month;
        record->day = day;
        record->hour = hour;
        record->minute = minute;
        record->seconds = second;
    }
    if (date)
        date->SetDateTime(year, month, day, hour, minute, static_cast<int>(second));
    return static_cast<int>(n);
}
