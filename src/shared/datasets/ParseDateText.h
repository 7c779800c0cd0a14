#pragma once

#include "platform/mfc/COleDateTime.h"

#include <QLocale>
#include <string>

// Reads a date, with or without a time of day, that the user typed: in the
// locale's short date (two- or four-digit year) and time forms first, then
// in the fixed forms of data files. False, with the date invalid, when the
// text is no date.
bool fnParseDateText(COleDateTime &date, const std::string &text,
                     const QLocale &locale = QLocale());

// A locale's date or time picture without its time zone and with plain
// blanks where the locale puts narrow ones.
QString PlainDateTimePicture(QString picture);
