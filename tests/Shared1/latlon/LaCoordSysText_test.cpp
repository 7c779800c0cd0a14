#include "Shared1/latlon/LaCoordSysText.h"

#include "Shared1/latlon/ECoordinateSystemOld.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/LaUnits.h"
#include "shared/general/gen_messages.h"

#include <gtest/gtest.h>

TEST(LaCoordSysText, ZoneLists) {
    zyl::LaCoordinateSystem system;
    zyl::LaCoordSysText &text = zyl::LaCoordSysText::Instance(system);
    EXPECT_EQ(135u, text.Nad27Zones().size());
    EXPECT_EQ(101, text.Nad27Zones().begin()->first);
    EXPECT_EQ("District of Columbia - 1900", text.Nad27Zones().at(800));
    EXPECT_EQ(127u, text.Nad83Zones().size());
    EXPECT_EQ(0u, text.Nad83Zones().count(2501));
    EXPECT_EQ("Wyoming West Central - 4903", text.Nad83Zones().at(4903));
    EXPECT_EQ("Wyoming III - 4903", text.Nad27Zones().at(4903));
}

TEST(LaCoordSysText, LabelsOfTheSystemBoundLast) {
    zyl::LaCoordinateSystem geographic = zyl::csGeo();
    zyl::LaCoordinateSystem inches, feet;
    inches.SetLocal(LA_UNIT_INCHES);
    feet.SetLocal(LA_UNIT_INTL_FEET);
    feet.SetVertUnits(GM_PRJ_UNIT_US_FEET);
    feet.SetVertDatum(LAVERT_NGVD29);

    zyl::LaCoordSysText &text = zyl::LaCoordSysText::Instance(geographic);
    EXPECT_EQ("\xB0/s", text.LaUnitsText(3, false));
    EXPECT_EQ("m/s", text.LaUnitsText(3, true));
    EXPECT_EQ("", text.LaUnitsText(4, false));
    EXPECT_EQ("\xB0\xB3/s", text.LaUnitsText(7, false));
    EXPECT_EQ("NAVD 88 (US)", text.LaVertDatumName());
    EXPECT_EQ("m", text.LaVertUnitAbbrev());

    zyl::LaCoordSysText::Instance(inches);
    for (int kind = -1; kind <= 8; ++kind)
        EXPECT_EQ("", text.LaUnitsText(kind, true)) << kind;
    zyl::LaCoordSysText::Instance(feet);
    EXPECT_EQ("slug/ft\xB3", text.LaUnitsText(4, false));
    EXPECT_EQ("\xB0"
              "F",
              text.LaUnitsText(5, true));
    EXPECT_EQ("NGVD 29 (US)", text.LaVertDatumName());
    EXPECT_EQ("ft", text.LaVertUnitAbbrev());
    EXPECT_EQ("", text.LaUnitsText(8, true));
}

TEST(ECoordinateSystemOld, ConvertsKindsToRecords) {
    std::vector<std::string> warnings;
    gnGetMessageHooks().showMessage = [&](int kind, const std::string &text) {
        warnings.push_back(std::to_string(kind) + text);
    };
    auto convert = [](const zyl::ECoordinateSystemOld &old) {
        zyl::LaCoordinateSystem system = old.ToCoordinateSystem();
        GmProjection record;
        system.GetProjection(record);
        return std::make_pair(system, record);
    };

    zyl::ECoordinateSystemOld old;
    auto [local, localRecord] = convert(old);
    EXPECT_FALSE(local.IsGlobalProjection());
    EXPECT_TRUE(local.GetProjected());
    EXPECT_EQ(GM_PRJ_UNIT_US_FEET, local.HorizUnits());
    EXPECT_EQ(GM_PRJ_UNIT_US_FEET, local.VertUnits());

    const struct {
        int ellipsoid;
        double a, b;
        int16_t datum;
        bool warns;
    } ellipsoids[] = {
        {5, 0, 0, 32, false},
        {9, 0, 0, -4, true},
        {10, 0, 0, -4, true},
        {31, 0, 0, 23, false},
        {32, 6378137, 6356752.314245, 23, false},
        {32, 6378135, 6356750.305, 121, false},
        {32, 6378137, 6378137, 133, false},
        {32, 1, 2, 23, false},
        {32, 6377295.664, 6356094.667915, -4, true},
    };
    for (const auto &e : ellipsoids) {
        warnings.clear();
        old.m_kind = 1;
        old.m_ellipsoid = e.ellipsoid;
        old.m_majorAxis = e.a;
        old.m_minorAxis = e.b;
        auto [system, record] = convert(old);
        EXPECT_TRUE(system.IsGeographic());
        EXPECT_EQ(e.datum, record.mDatum) << e.ellipsoid << " " << e.a;
        EXPECT_EQ(e.warns ? 1u : 0u, warnings.size()) << e.ellipsoid;
    }

    old = zyl::ECoordinateSystemOld();
    old.m_kind = 5;
    EXPECT_EQ(0u, convert(old).second.mNumAttrs);
    old.m_zone = 12;
    EXPECT_EQ(12, GmAttrValue(convert(old).second, GM_ATTR_ZONE, 0));
    EXPECT_TRUE(old.IsUtm());

    old = zyl::ECoordinateSystemOld();
    old.m_kind = 10;
    old.m_zone = 7;
    old.SetZoneByIndex(0);
    EXPECT_EQ(101, old.m_zone);
    old.SetZoneByIndex(127);
    EXPECT_EQ(101, old.m_zone);
    old.SetZoneByIndex(126);
    EXPECT_EQ(5400, old.m_zone);
    old.m_vertDatum = 2;
    old.m_vertUnits = 1;
    auto [spcs, spcsRecord] = convert(old);
    EXPECT_EQ(GM_PRJ_STATE_PLANE, spcsRecord.mProjSys);
    EXPECT_EQ(GM_DATUM_NAD83, spcsRecord.mDatum);
    EXPECT_EQ(1, GmAttrValue(spcsRecord, GM_ATTR_STATE_PLANE, 0));
    EXPECT_EQ(LAVERT_NAVD88, spcs.VertDatum());
    EXPECT_EQ(LA_UNIT_INTL_FEET, spcs.VertUnits());
    EXPECT_TRUE(old.IsStatePlane());

    for (const auto &[region, datum] : std::vector<std::pair<int, int16_t>>{
             {0, 4097}, {8, 4118}, {11, 4110}, {20, 4125}, {34, 4139}, {35, -1}})
        EXPECT_EQ(datum, zyl::LaDatumOfHpgnRegion(region)) << region;

    old = zyl::ECoordinateSystemOld();
    old.m_kind = 4;
    old.m_vertDatum = 1;
    old.m_vertUnits = 2;
    zyl::LaCoordinateSystem kind4 = old.ToCoordinateSystem();
    EXPECT_FALSE(kind4.GetProjected());
    zyl::LaCoordinateSystem expected;
    EXPECT_FALSE(kind4 == expected);
    expected.SetVertDatum(LAVERT_NGVD29);
    expected.SetVertUnits(GM_PRJ_UNIT_METERS);
    EXPECT_TRUE(kind4 == expected);
    gnGetMessageHooks().showMessage = nullptr;
}
