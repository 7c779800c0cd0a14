#include "platform/mfc/COleDateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

// Days from 1970-01-01 of a date of the proleptic Gregorian calendar.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int &year, int &month, int &day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

constexpr std::int64_t kEpoch = DaysFromCivil(1899, 12, 30);

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The value's range: 100-01-01 to 9999-12-31 23:59:59.
constexpr double kMinimum = static_cast<double>(DaysFromCivil(100, 1, 1) - kEpoch);
constexpr double kMaximum = static_cast<double>(DaysFromCivil(10000, 1, 1) - kEpoch);

} // namespace

COleDateTime::COleDateTime(double value) : m_dt(value) {
    if (!(value > kMinimum - 1 && value < kMaximum))
        m_status = invalid;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    const auto days = static_cast<double>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch);
    const double fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    m_dt = days >= 0 ? days + fraction : days - fraction;
    m_status = valid;
    return 0;
}

int COleDateTime::SetDate(int year, int month, int day) {
    return SetDateTime(year, month, day, 0, 0, 0);
}

bool COleDateTime::Split(Parts &parts) const {
    if (m_status != valid || !std::isfinite(m_dt))
        return false;
    auto days = static_cast<std::int64_t>(std::trunc(m_dt));
    auto seconds =
        static_cast<std::int64_t>(std::llround(std::fabs(m_dt - std::trunc(m_dt)) * 86400));
    if (seconds >= 86400) {
        seconds -= 86400;
        days += 1;
    }
    CivilFromDays(days + kEpoch, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);
    return true;
}

int COleDateTime::GetYear() const {
    Parts p{};
    return Split(p) ? p.year : -1;
}
int COleDateTime::GetMonth() const {
    Parts p{};
    return Split(p) ? p.month : -1;
}
int COleDateTime::GetDay() const {
    Parts p{};
    return Split(p) ? p.day : -1;
}
int COleDateTime::GetHour() const {
    Parts p{};
    return Split(p) ? p.hour : -1;
}
int COleDateTime::GetMinute() const {
    Parts p{};
    return Split(p) ? p.minute : -1;
}
int COleDateTime::GetSecond() const {
    Parts p{};
    return Split(p) ? p.second : -1;
}

COleDateTime COleDateTime::GetCurrentTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) {
        COleDateTime bad;
        bad.m_status = invalid;
        return bad;
    }
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, std::min(local.tm_sec, 59));
}

double COleDateTime::Continuous() const {
    const double whole = std::trunc(m_dt);
    return m_dt >= 0 ? m_dt : whole + std::fabs(m_dt - whole);
}

COleDateTime COleDateTime::FromContinuous(double days) {
    const double whole = std::floor(days);
    const double fraction = days - whole;
    // Below zero the framework counts the fraction away from zero.
    return COleDateTime(whole >= 0 ? days : whole - fraction);
}

COleDateTime COleDateTime::operator+(double days) const {
    if (m_status != valid) {
        COleDateTime bad;
        bad.m_status = invalid;
        return bad;
    }
    return FromContinuous(Continuous() + days);
}

double COleDateTime::operator-(const COleDateTime &other) const {
    return Continuous() - other.Continuous();
}

std::string COleDateTime::Format(const char *format) const {
    Parts p{};
    if (!format || !Split(p))
        return {};
    std::string out;
    char buffer[16];
    for (const char *c = format; *c; ++c) {
        if (*c != '%' || !c[1]) {
            out += *c;
            continue;
        }
        ++c;
        // '#' drops a number's leading zero.
        const bool noLeadingZero = *c == '#' && c[1];
        if (noLeadingZero)
            ++c;
        // Every number but the year takes two digits.
        int number = -1;
        switch (*c) {
        case 'b': {
            static const char *const monthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
            out += monthNames[p.month - 1];
            continue;
        }
        case 'm':
            number = p.month;
            break;
        case 'd':
            number = p.day;
            break;
        case 'y':
            number = p.year % 100;
            break;
        case 'H':
            number = p.hour;
            break;
        case 'I':
            number = p.hour % 12 == 0 ? 12 : p.hour % 12;
            break;
        case 'M':
            number = p.minute;
            break;
        case 'S':
            number = p.second;
            break;
        case 'Y':
            out += std::to_string(p.year);
            continue;
        case 'p':
            out += p.hour < 12 ? "AM" : "PM";
            continue;
        case '%':
            out += '%';
            continue;
        default:
            out += '%';
            out += *c;
            continue;
        }
        std::snprintf(buffer, sizeof buffer, noLeadingZero ? "%d" : "%02d", number);
        out += buffer;
    }
    return out;
}
