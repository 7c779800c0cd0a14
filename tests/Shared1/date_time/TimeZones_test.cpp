#include "Shared1/date_time/TimeZones.h"
#include "shared/general/gen_messages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using boost::gregorian::date;
using boost::posix_time::hours;
using boost::posix_time::minutes;
using boost::posix_time::ptime;
using boost::posix_time::time_duration;

ptime At(int year, int month, int day, int hour, int minute, int second) {
    return ptime(date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                      static_cast<unsigned short>(day)),
                 time_duration(hour, minute, second));
}

TEST(TimeZones, LocalTimesToUtc) {
    const zyl::TimeZones &zones = zyl::TimeZones::Instance();
    EXPECT_EQ(zones.Zone("Europe/London").LocalToUtc(At(2002, 1, 20, 23, 59, 58)),
              At(2002, 1, 20, 23, 59, 58));
    EXPECT_EQ(zones.Zone("America/Phoenix").LocalToUtc(At(2002, 1, 20, 23, 59, 58)),
              At(2002, 1, 21, 6, 59, 58));
    // Summer time in London is an hour ahead of UTC.
    EXPECT_EQ(zones.Zone("Europe/London").LocalToUtc(At(2002, 7, 1, 12, 0, 0)),
              At(2002, 7, 1, 11, 0, 0));
}

TEST(TimeZones, DaylightSavingChanges) {
    const zyl::TimeZoneInfo denver = zyl::TimeZones::Instance().Zone("America/Denver");
    ASSERT_TRUE(denver.zone);
    // The table's rules hold for every year: in 2002 summer time runs from
    // 10 March 02:00 to 3 November 02:00 (MST -7, MDT -6).
    // 01:30 on 3 November happens twice; the first is still MDT.
    EXPECT_EQ(denver.LocalToUtc(At(2002, 11, 3, 1, 30, 0)), At(2002, 11, 3, 7, 30, 0));
    EXPECT_EQ(denver.LocalToUtc(At(2002, 11, 3, 2, 30, 0)), At(2002, 11, 3, 9, 30, 0));
    // 02:30 on 10 March never happens; it is read as 03:30 MDT.
    EXPECT_EQ(denver.LocalToUtc(At(2002, 3, 10, 2, 30, 0)), At(2002, 3, 10, 9, 30, 0));
    EXPECT_EQ(denver.LocalToUtc(At(2002, 3, 10, 3, 30, 0)), At(2002, 3, 10, 9, 30, 0));
    EXPECT_TRUE(denver.LocalToUtc(ptime(boost::date_time::not_a_date_time)).is_not_a_date_time());
}

TEST(TimeZones, UnknownZoneIsEmpty) {
    const zyl::TimeZoneInfo none = zyl::TimeZones::Instance().Zone("Atlantis/Capital");
    EXPECT_EQ(none.name, "");
    EXPECT_TRUE(none.utcOffset.is_zero());
    EXPECT_FALSE(none.zone);
    EXPECT_EQ(none.LocalToUtc(At(2002, 1, 20, 23, 59, 58)), At(2002, 1, 20, 23, 59, 58));
}

TEST(TimeZones, NamesAreSortedByOffsetThenName) {
    const zyl::TimeZones &zones = zyl::TimeZones::Instance();
    const std::vector<zyl::TimeZoneInfo> list = zones.Zones();
    ASSERT_GT(list.size(), 300u);
    for (std::size_t i = 1; i < list.size(); ++i)
        ASSERT_FALSE(list[i] < list[i - 1]) << list[i].name;
    EXPECT_TRUE(list.front().utcOffset.is_negative());
    EXPECT_EQ(zones.ZoneNames().size(), list.size());
    EXPECT_EQ(zones.Zone("America/Phoenix").DisplayName(),
              "(GMT-07:00:00) America/Phoenix (Mountain Standard Time)");
    EXPECT_EQ(zones.Zone("Asia/Tokyo").DisplayName(), "(GMT+09:00:00) Asia/Tokyo (JST)");
    EXPECT_EQ(zones.Zone("Africa/Abidjan").DisplayName(), "(GMT) Africa/Abidjan (GMT)");
}

TEST(TimeZones, MissingTableTellsTheUser) {
    std::vector<std::pair<int, std::string>> shown;
    gnGetMessageHooks().showMessage = [&](int kind, const std::string &text) {
        shown.emplace_back(kind, text);
    };
    yvd_test::ScratchFolder folder;
    const zyl::TimeZones zones((folder.Path() / "date_time_zonespec.csv").string());
    gnGetMessageHooks().showMessage = nullptr;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, 0);
    EXPECT_EQ(shown[0].second, "Time zone file (date_time_zonespec.csv) not found.\nTime zone "
                               "information will not be available.");
    EXPECT_TRUE(zones.Zones().empty());
    EXPECT_FALSE(zones.Zone("America/Phoenix").zone);
}

} // namespace
