#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>

// Date-times read from text with boost's time input facet on the classic
// locale. Text that doesn't match gives not-a-date-time.
namespace date_time {

// The first of 29 layouts, 18 with a time and 11 with a date only, that
// yields a value; separators are not compared and text after the last field
// is ignored.
boost::posix_time::ptime Parse(const std::string &text);
// The text read with the one layout given.
boost::posix_time::ptime ParseFormat(const std::string &text, const std::string &layout);
// The compact forms of 14 and 12 digits, blanks around them trimmed. Throw
// zyl::CustomMessageException "Date_time string incorrect size." when the
// trimmed text has another length.
boost::posix_time::ptime ParseFormatYYYYMMDDHHMMSS(const std::string &text);
boost::posix_time::ptime ParseFormatYYYYMMDDHHMM(const std::string &text);

} // namespace date_time
