#include "Shared1/date_time/TimeZones.h"

#include "Shared1/filesystem/Directories.h"
#include "shared/general/gen_messages.h"

#include <algorithm>
#include <exception>

namespace zyl {

using boost::local_time::local_date_time;
using boost::posix_time::ptime;

ptime TimeZoneInfo::LocalToUtc(const ptime &local) const {
    if (!zone || local.is_special())
        return local;
    try {
        return local_date_time(local.date(), local.time_of_day(), zone,
                               local_date_time::EXCEPTION_ON_ERROR)
            .utc_time();
    } catch (const boost::local_time::ambiguous_result &) {
        // The first occurrence is still on daylight-saving time.
        return local - zone->base_utc_offset() - zone->dst_offset();
    } catch (const boost::local_time::time_label_invalid &) {
        // Read on the clock as it stood before the change.
        return local - zone->base_utc_offset();
    }
}

std::string TimeZoneInfo::DisplayName() const {
    std::string text = "(GMT";
    if (!utcOffset.is_zero()) {
        if (!utcOffset.is_negative())
            text += "+";
        text += boost::posix_time::to_simple_string(utcOffset);
    }
    text += ") " + name + " (" + (zone ? zone->std_zone_name() : std::string()) + ")";
    return text;
}

bool operator<(const TimeZoneInfo &a, const TimeZoneInfo &b) {
    if (a.utcOffset != b.utcOffset)
        return a.utcOffset < b.utcOffset;
    return a.name < b.name;
}

TimeZones &TimeZones::Instance() {
    static TimeZones zones(zyl_filesystem::ProgramDirectory() + "date_time_zonespec.csv");
    return zones;
}

TimeZones::TimeZones(const std::string &path) {
    try {
        m_database.load_from_file(path);
    } catch (const std::exception &) {
        if (const auto &show = gnGetMessageHooks().showMessage)
            show(0, "Time zone file (date_time_zonespec.csv) not found.\nTime zone information "
                    "will not be available.");
    }
}

std::vector<TimeZoneInfo> TimeZones::Zones() const {
    std::vector<TimeZoneInfo> zones;
    for (const std::string &region : m_database.region_list())
        zones.push_back(Zone(region));
    std::stable_sort(zones.begin(), zones.end());
    return zones;
}

std::vector<std::string> TimeZones::ZoneNames() const {
    std::vector<std::string> names;
    for (const TimeZoneInfo &zone : Zones())
        names.push_back(zone.DisplayName());
    return names;
}

TimeZoneInfo TimeZones::Zone(const std::string &name) const {
    TimeZoneInfo info;
    if (boost::local_time::time_zone_ptr zone = m_database.time_zone_from_region(name)) {
        info.name = name;
        info.zone = zone;
        info.utcOffset = zone->base_utc_offset();
    }
    return info;
}

} // namespace zyl
