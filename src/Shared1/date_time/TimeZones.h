#pragma once

#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <string>
#include <vector>

namespace zyl {

// One time zone of the table; a name that is not in the table gives an
// empty record (no name, no offset, no zone).
struct TimeZoneInfo {
    std::string name;
    boost::posix_time::time_duration utcOffset;
    boost::local_time::time_zone_ptr zone;

    // A local time of the zone as UTC. A local time that occurs twice (when
    // daylight saving ends) is taken at its first occurrence; one that never
    // occurs (the hour skipped when it begins) is moved on by the skipped
    // time. Without a zone, and for special values, the time comes back as
    // it is.
    boost::posix_time::ptime LocalToUtc(const boost::posix_time::ptime &local) const;
    // "(GMT-07:00:00) America/Phoenix (MST)"; nothing after "GMT" for zones
    // on UTC.
    std::string DisplayName() const;

    // By UTC offset, then by name.
    friend bool operator<(const TimeZoneInfo &a, const TimeZoneInfo &b);
};

// The world's time zones, read once from "date_time_zonespec.csv" in the
// program's folder.
class TimeZones {
  public:
    static TimeZones &Instance();
    // Reads the table at the path; when it cannot be read, the user is told
    // and the zones read so far (possibly none) are kept.
    explicit TimeZones(const std::string &path);

    // Every zone, sorted by UTC offset and then name.
    std::vector<TimeZoneInfo> Zones() const;
    std::vector<std::string> ZoneNames() const;
    TimeZoneInfo Zone(const std::string &name) const;

  private:
    boost::local_time::tz_database m_database;
};

} // namespace zyl
