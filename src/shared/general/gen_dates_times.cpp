#include "shared/general/gen_dates_times.h"

#include "Shared1/dataio/LineTokenReaders.h"
#include "Shared1/num_util/Rounding.h"
#include "Shared1/util/string.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <charconv>
#include <clocale>
#include <cmath>
#include <ctime>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <vector>

void gnJulianDay(bool toJulian, double &julian, int &year, int &month, int &day, int &hour) {
    if (toJulian) {
        const int a = (month - 14) / 12;
        const long number = day + (367L * (month - 2 - 12 * a)) / 12 -
                            (3L * ((year + 4900 + a) / 100)) / 4 + (1461L * (year + 4800 + a)) / 4 -
                            32075;
        julian = static_cast<double>(number) + hour / 24.0;
        return;
    }
    const auto n = static_cast<long>(julian);
    hour = static_cast<int>(zyl::RoundToInteger((julian - static_cast<double>(n)) * 24));
    long l = n + 68569;
    const long p = (4 * l) / 146097;
    l = l - (146097 * p + 3) / 4;
    const long q = (4000 * (l + 1)) / 1461001;
    l = l - (1461 * q) / 4 + 31;
    const long j = (80 * l) / 2447;
    day = static_cast<int>(l - (2447 * j) / 80);
    const long k = j / 11;
    month = static_cast<int>(j + 2 - 12 * k);
    year = static_cast<int>(100 * (p - 49) + q + k);
}

void gnOleDateTimeJulian(bool toJulian, double &julian, COleDateTime &dateTime) {
    int year = dateTime.GetYear(), month = dateTime.GetMonth(), day = dateTime.GetDay();
    int hour = dateTime.GetHour();
    const int minute = dateTime.GetMinute(), second = dateTime.GetSecond();
    if (toJulian) {
        gnJulianDay(true, julian, year, month, day, hour);
        return;
    }
    gnJulianDay(false, julian, year, month, day, hour);
    if (hour == 24) {
        // The day after, at midnight.
        double next = julian + 1;
        int unusedHour = 0;
        gnJulianDay(false, next, year, month, day, unusedHour);
        hour = 0;
    }
    dateTime.SetDateTime(year, month, day, hour, minute, second);
}

void gnPtimeJulian(bool toJulian, double &julian, boost::posix_time::ptime &time) {
    if (time.is_special())
        return;
    const boost::posix_time::time_duration clock = time.time_of_day();
    if (toJulian) {
        const boost::gregorian::date date = time.date();
        int year = date.year(), month = date.month(), day = date.day();
        int hour = static_cast<int>(clock.hours());
        gnJulianDay(true, julian, year, month, day, hour);
        return;
    }
    int year = 0, month = 0, day = 0, hour = 0;
    gnJulianDay(false, julian, year, month, day, hour);
    const boost::gregorian::date date(static_cast<unsigned short>(std::clamp(year, 0, 65535)),
                                      static_cast<unsigned short>(std::clamp(month, 0, 65535)),
                                      static_cast<unsigned short>(std::clamp(day, 0, 65535)));
    time = boost::posix_time::ptime(date, boost::posix_time::hours(hour) +
                                              boost::posix_time::minutes(clock.minutes()) +
                                              boost::posix_time::seconds(clock.seconds()));
}

namespace {

enum class Parse { Ok, NotADate, Impossible };

std::optional<int> Number(const std::string &text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// 1 to 12 for an English month name or its three-letter abbreviation.
std::optional<int> MonthName(std::string text) {
    static const char *const kMonths[] = {"january",   "february", "march",    "april",
                                          "may",       "june",     "july",     "august",
                                          "september", "october",  "november", "december"};
    text = zus::to_lower_copy(text);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    for (int i = 0; i < 12; ++i)
        if (text == kMonths[i] || (text.size() == 3 && std::string(kMonths[i]).rfind(text, 0) == 0))
            return i + 1;
    return std::nullopt;
}

int FullYear(const std::string &text, int year) {
    if (text.size() <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

// Year, month and day from three parts, one of which may be a month name.
Parse ReadDate(const std::vector<std::string> &parts, int &year, int &month, int &day) {
    if (parts.size() != 3)
        return Parse::NotADate;
    int named = -1;
    for (int i = 0; i < 3; ++i)
        if (MonthName(parts[static_cast<std::size_t>(i)]))
            named = i;
    std::vector<std::string> numbers;
    for (int i = 0; i < 3; ++i)
        if (i != named)
            numbers.push_back(parts[static_cast<std::size_t>(i)]);
    std::vector<int> values;
    for (const std::string &text : numbers) {
        const std::optional<int> value = Number(text);
        if (!value)
            return Parse::NotADate;
        values.push_back(*value);
    }
    if (named >= 0) {
        month = *MonthName(parts[static_cast<std::size_t>(named)]);
        // "July 1 1980", "1 July 1980", "1980 July 1"
        const bool yearFirst = numbers[0].size() == 4;
        year = FullYear(numbers[yearFirst ? 0 : 1], values[yearFirst ? 0 : 1]);
        day = values[yearFirst ? 1 : 0];
    } else if (numbers[0].size() == 4) {
        year = values[0];
        month = values[1];
        day = values[2];
    } else {
        month = values[0];
        day = values[1];
        year = FullYear(numbers[2], values[2]);
    }
    return Parse::Ok;
}

Parse ReadTime(const std::string &text, const std::string &meridiem, int &hour, int &minute,
               int &second) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    if (parts.size() < 2 || parts.size() > 3)
        return Parse::NotADate;
    std::vector<int> values;
    for (const std::string &part : parts) {
        const std::optional<int> value = Number(part);
        if (!value || *value < 0)
            return Parse::NotADate;
        values.push_back(*value);
    }
    hour = values[0];
    minute = values[1];
    second = values.size() > 2 ? values[2] : 0;
    if (!meridiem.empty()) {
        if (hour < 1 || hour > 12)
            return Parse::Impossible;
        hour = hour % 12 + (meridiem == "pm" ? 12 : 0);
    }
    return Parse::Ok;
}

Parse ReadDateTime(std::string text, double &value) {
    std::replace(text.begin(), text.end(), ',', ' ');
    std::vector<std::string> tokens;
    std::size_t start = text.find_first_not_of(" \t");
    while (start != std::string::npos) {
        const std::size_t end = text.find_first_of(" \t", start);
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(" \t", end);
    }
    std::vector<std::string> dateParts;
    std::string clock;
    std::string meridiem;
    for (std::string token : tokens) {
        const std::string lower = zus::to_lower_copy(token);
        for (const char *suffix : {"am", "pm"})
            if (lower.size() > 2 && lower.ends_with(suffix) &&
                lower.find(':') != std::string::npos) {
                meridiem = suffix;
                token.resize(token.size() - 2);
            }
        if (lower == "am" || lower == "pm") {
            if (clock.empty() || !meridiem.empty())
                return Parse::NotADate;
            meridiem = lower;
        } else if (token.find(':') != std::string::npos) {
            if (!clock.empty())
                return Parse::NotADate;
            clock = token;
        } else if (!clock.empty()) {
            return Parse::NotADate; // the date comes first
        } else if (token.find_first_of("/-.") != std::string::npos &&
                   !(token.size() > 1 && token.back() == '.' && MonthName(token))) {
            std::size_t from = 0;
            while (true) {
                const std::size_t separator = token.find_first_of("/-.", from);
                dateParts.push_back(token.substr(from, separator - from));
                if (separator == std::string::npos)
                    break;
                from = separator + 1;
            }
        } else {
            dateParts.push_back(token);
        }
    }
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    if (dateParts.empty() && clock.empty())
        return Parse::NotADate;
    if (!dateParts.empty()) {
        const Parse date = ReadDate(dateParts, year, month, day);
        if (date != Parse::Ok)
            return date;
    }
    if (!clock.empty()) {
        const Parse parsed = ReadTime(clock, meridiem, hour, minute, second);
        if (parsed != Parse::Ok)
            return parsed;
    }
    COleDateTime dateTime;
    if (dateTime.SetDateTime(year, month, day, hour, minute, second) != 0)
        return Parse::Impossible;
    value = dateTime.m_dt;
    return Parse::Ok;
}

// strftime with the user's LC_TIME conventions; empty when it cannot be used.
std::string FormatWithUserLocale(const std::tm &when, int flags) {
    const locale_t user = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    std::string format;
    if (flags & GN_DATE) {
        std::string date = user ? nl_langinfo_l(D_FMT, user) : "";
        if (date.empty())
            date = "%-m/%-d/%Y";
        // Years always show four digits.
        if (const std::size_t at = date.find("%y"); at != std::string::npos)
            date[at + 1] = 'Y';
        format = date;
    }
    if (flags & GN_TIME) {
        std::string clock = user ? nl_langinfo_l(T_FMT, user) : "";
        if (clock.empty())
            clock = "%H:%M:%S";
        format += (format.empty() ? "" : " ") + clock;
    }
    char buffer[256];
    std::size_t length = 0;
    if (user) {
        length = strftime_l(buffer, sizeof buffer, format.c_str(), &when, user);
        freelocale(user);
    } else {
        length = std::strftime(buffer, sizeof buffer, format.c_str(), &when);
    }
    return std::string(buffer, length);
}

} // namespace

double gnDateTimeStringsToDouble(const std::string &date, const std::string &time) {
    if (date.empty()) {
        std::string line = time;
        double value = 0;
        return daReadDoubleFromLine(line, value) ? value : 0;
    }
    double value = 0;
    switch (ReadDateTime(date + " " + time, value)) {
    case Parse::Ok:
        return value;
    case Parse::NotADate:
        return 0;
    case Parse::Impossible:
        break;
    }
    return -1;
}

CString gnFormatDateTime(const COleDateTime *dateTime, int flags) {
    if (!dateTime || dateTime->GetStatus() != COleDateTime::valid || !(flags & 3))
        return CString();
    std::tm when{};
    when.tm_year = dateTime->GetYear() - 1900;
    when.tm_mon = dateTime->GetMonth() - 1;
    when.tm_mday = dateTime->GetDay();
    when.tm_hour = dateTime->GetHour();
    when.tm_min = dateTime->GetMinute();
    when.tm_sec = dateTime->GetSecond();
    timegm(&when); // fills in the weekday for formats that show it
    return CString(FormatWithUserLocale(when, flags));
}
