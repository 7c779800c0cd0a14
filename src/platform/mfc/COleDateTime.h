#pragma once

#include <string>

// The framework's date-time: days since 1899-12-30 00:00 as a double, the
// fraction being the time of day (for days before that date the fraction
// counts forward from the day's midnight all the same: -1.25 is 1899-12-29
// 06:00), and a status. Years 100 to 9999; times to the second.
class COleDateTime {
  public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(double value);
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // 0 on success; an impossible date or time makes the value invalid (1).
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day);

    DateTimeStatus GetStatus() const { return m_status; }
    // The parts; -1 for an invalid value.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;

    // The local clock, to the second.
    static COleDateTime GetCurrentTime();

    // Arithmetic in days; an invalid operand gives an invalid result.
    COleDateTime operator+(double days) const;
    COleDateTime operator-(double days) const { return *this + -days; }
    // The difference in days (a - b), counting the fraction of a date before
    // 1899-12-30 forward from its midnight.
    double operator-(const COleDateTime &other) const;
    // The value as a continuous day count (the fraction always counts forward).
    double Continuous() const;
    static COleDateTime FromContinuous(double days);

    // strftime-style formatting in the C locale of %m %d %Y %y %H %I %M %S %p
    // %b (English month abbreviation) and %%, "%#" dropping a number's
    // leading zero; empty for an invalid value.
    std::string Format(const char *format) const;

    double m_dt = 0;
    DateTimeStatus m_status = valid;

  private:
    struct Parts {
        int year, month, day, hour, minute, second;
    };
    bool Split(Parts &parts) const;
};
