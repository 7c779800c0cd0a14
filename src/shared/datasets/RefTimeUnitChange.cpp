#include "shared/datasets/RefTimeUnitChange.h"

#include "shared/datasets/reftimerec.h"

#include <cmath>

namespace {

// The time through the day count, as the years scale needs it.
void ConvertRefTimeByDays(reftimerec &record, int from, int to) {
    reftimerec held = record;
    held.unit = from;
    reftimerec base = record;
    base.unit = 0;
    base.years = 0.0;
    base.month = 1;
    base.stepunit = to;
    reftimerec result = record;
    fnRefTimeFromDays(base, fnRefTimeToDays(held), result);
    if (to == 0) {
        record.years = result.years;
        return;
    }
    record.year = result.year;
    record.month = result.month;
    record.days = result.days;
    record.day = result.day;
    record.hours = result.hours;
    record.hour = result.hour;
    record.minutes = result.minutes;
    record.minute = result.minute;
    record.seconds = result.seconds;
}

// The fraction of a day held by the fields of `from` below the day.
double RefTimeDayFraction(const reftimerec &record, int from) {
    switch (from) {
    case 2:
        return record.hours / 24;
    case 3:
        return record.hour / 24.0 + record.minutes / 1440;
    case 4:
        return record.hour / 24.0 + record.minute / 1440.0 + record.seconds / 86400;
    default:
        return 0;
    }
}

// Coarser to finer: splits whole days, hours and minutes off the real field
// of `from` down to `to`, whose real field takes the remainder.
void SplitRefTimeDown(reftimerec &record, int from, int to) {
    double rest = 0;
    if (from == 1) {
        record.day = static_cast<int>(std::trunc(record.days));
        rest = (record.days - record.day) * 24;
    } else if (from == 2) {
        rest = record.hours;
    } else {
        rest = record.minutes;
    }
    if (to == 2) {
        record.hours = rest;
        return;
    }
    if (from <= 2) {
        record.hour = static_cast<int>(std::trunc(rest));
        rest = (rest - record.hour) * 60;
    }
    if (to == 3) {
        record.minutes = rest;
        return;
    }
    record.minute = static_cast<int>(std::trunc(rest));
    record.seconds = (rest - record.minute) * 60;
}

} // namespace

void fnChangeRefTimeUnit(reftimerec &record, int from, int to) {
    record.unit = to;
    if (from == to)
        return;
    if (from == 0 || to == 0) {
        ConvertRefTimeByDays(record, from, to);
    } else if (to == 1) {
        record.days = record.day + RefTimeDayFraction(record, from);
    } else if (from > to) {
        // Finer to coarser: the whole fields above `to` stay.
        if (to == 2)
            record.hours = record.hour + (from == 3 ? record.minutes / 60
                                                    : record.minute / 60.0 + record.seconds / 3600);
        else
            record.minutes = record.minute + record.seconds / 60;
    } else {
        SplitRefTimeDown(record, from, to);
    }
    if (to == 4 && record.seconds >= 59.9999) {
        record.seconds = 0;
        ++record.minute;
    }
}
