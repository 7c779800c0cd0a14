#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>

// Date-times are boost posix times without a time zone: the wall-clock value
// as it was read or produced; not-a-date-time marks a missing one.
namespace zyl {

// The KML time stamp: the fields of the value as given, with a literal T and Z.
inline constexpr char KmlTimeStampFormat[] = "%Y-%m-%dT%H:%M:%SZ";

// The date-time written with boost's time output facet in the given format,
// on the classic locale so names are English whatever the user's locale.
std::string FormatDateTime(const boost::posix_time::ptime &time, const std::string &format);

} // namespace zyl
