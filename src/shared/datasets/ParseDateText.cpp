#include "shared/datasets/ParseDateText.h"

#include "Shared1/date_time/parse_time.h"

#include <QDateTime>
#include <QRegularExpression>

QString PlainDateTimePicture(QString picture) {
    picture.replace(QChar(0x202F), ' ').replace(QChar(0xA0), ' ');
    return picture.remove(QRegularExpression("\\s*\\bt+\\b")).trimmed();
}

namespace {

// The locale's pictures with the year also in four digits.
QStringList DateTextPictures(const QLocale &locale) {
    QStringList dates{PlainDateTimePicture(locale.dateFormat(QLocale::ShortFormat))};
    if (!dates[0].contains("yyyy"))
        dates.prepend(QString(dates[0]).replace("yy", "yyyy"));
    const QStringList times{PlainDateTimePicture(locale.timeFormat(QLocale::LongFormat)),
                            PlainDateTimePicture(locale.timeFormat(QLocale::ShortFormat))};
    QStringList pictures;
    for (const QString &date : dates)
        for (const QString &time : times)
            pictures << date + " " + time;
    return pictures + dates;
}

} // namespace

bool fnParseDateText(COleDateTime &date, const std::string &text, const QLocale &locale) {
    const QString typed = QString::fromStdString(text).replace(QChar(0x202F), ' ').trimmed();
    for (const QString &picture : DateTextPictures(locale)) {
        const QDateTime read = locale.toDateTime(typed, picture);
        if (!read.isValid())
            continue;
        const QDate day = read.date();
        const QTime time = read.time();
        // Two-digit years below 30 are in the 2000s, as in data files.
        int year = day.year();
        if (!picture.contains("yyyy") && year < 1930)
            year += 100;
        date.SetDateTime(year, day.month(), day.day(), time.hour(), time.minute(), time.second());
        return date.GetStatus() == COleDateTime::valid;
    }
    const boost::posix_time::ptime fixed = date_time::Parse(typed.toStdString());
    if (fixed.is_special()) {
        date.m_status = COleDateTime::invalid;
        return false;
    }
    const auto day = fixed.date();
    const auto time = fixed.time_of_day();
    date.SetDateTime(int(day.year()), int(day.month()), int(day.day()), int(time.hours()),
                     int(time.minutes()), int(time.seconds()));
    return date.GetStatus() == COleDateTime::valid;
}
