#include "shared/contours/cnContourOptions.h"
#include "source/display/EDispOptsDEM.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/terrain/dem/DemImportState.h"
#include "support/SavedDisplayAttributes.h"
#include "support/TestFiles.h"

#include "DispOptsRecordValues.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, EDispAtt *>> DemAttributes(EDispOptsDEM &record) {
    return {{"m_dempointatt", &record.m_dempointatt},
            {"m_demstreamatt", &record.m_demstreamatt},
            {"m_demwatershedatt", &record.m_demwatershedatt},
            {"m_demflowdirectionatt", &record.m_demflowdirectionatt},
            {"m_demflowaccumulationatt", &record.m_demflowaccumulationatt},
            {"m_demflatcellatt", &record.m_demflatcellatt},
            {"m_demnodatacellatt", &record.m_demnodatacellatt},
            {"m_demdepressioncellatt", &record.m_demdepressioncellatt}};
}

class DemRecord : public ::testing::Test {
  protected:
    ~DemRecord() override {
        dmDisplayStep() = step;
        g_demminaccumdisplay = minimum;
        g_displaydembasinpatterns = patterns;
        g_demcolorfillbasinsatt = fill;
        g_demfillbasinboundaryonlyatt = boundaryOnly;
        cnGetGlobalContourOptions()->display = contours;
    }

    yvd_test::SavedDisplayAttributes saved{
        &g_dempointatt,         &g_demstreamatt,           &g_demwatershedatt,
        &g_demflowdirectionatt, &g_demflowaccumulationatt, &g_demflatcellatt,
        &g_demnodatacellatt,    &g_demdepressioncellatt};
    std::int32_t step = dmDisplayStep();
    double minimum = g_demminaccumdisplay;
    bool patterns = g_displaydembasinpatterns;
    bool fill = g_demcolorfillbasinsatt;
    bool boundaryOnly = g_demfillbasinboundaryonlyatt;
    bool contours = cnGetGlobalContourOptions()->display;
    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "project.h5").string();
};

TEST_F(DemRecord, CopiesTheProgramWideValuesAndAppliesThemBack) {
    g_demflowaccumulationatt.u.kind5.first = 7;
    dmDisplayStep() = 4;
    g_demminaccumdisplay = 2.5;
    cnGetGlobalContourOptions()->display = true;
    EDispOptsDEM record;
    EXPECT_EQ(record.m_demflowaccumulationatt.pattern, 7);
    EXPECT_EQ(record.m_demdisplaystep, 4);
    EXPECT_DOUBLE_EQ(record.m_demminaccumdisplay, 2.5);
    EXPECT_TRUE(record.m_demcontours);

    record.m_dempointatt.SetAll(true, zyl::Color4{3, 4, 5, 6}, 8);
    record.m_demdisplaystep = 9;
    record.m_demminaccumdisplay = 0.75;
    record.m_demcontours = false;
    record.m_demcolorfillbasinsatt = true;
    record.m_displaydembasinpatterns = true;
    record.Apply();
    EXPECT_EQ(g_dempointatt.color, (zyl::Color4{3, 4, 5, 6}));
    EXPECT_EQ(g_dempointatt.u.point.radius, 8);
    EXPECT_EQ(dmDisplayStep(), 9);
    EXPECT_DOUBLE_EQ(g_demminaccumdisplay, 0.75);
    EXPECT_FALSE(cnGetGlobalContourOptions()->display);
    EXPECT_TRUE(g_demcolorfillbasinsatt);
    EXPECT_TRUE(g_displaydembasinpatterns);
}

TEST_F(DemRecord, RoundTripsEveryStoredValueButNotTheContoursSwitch) {
    EDispOptsDEM written;
    int seed = 30;
    for (auto &[key, attribute] : DemAttributes(written))
        yvd_test::SetDistinctValues(*attribute, seed += 3);
    written.m_demdisplaystep = 6;
    written.m_demminaccumdisplay = 12.125;
    written.m_displaydembasinpatterns = true;
    written.m_demcolorfillbasinsatt = true;
    written.m_demfillbasinboundaryonlyatt = true;
    written.m_demcontours = true;
    yvd_test::WriteRecordFile(written, path);

    EDispOptsDEM read;
    read.m_displaydembasinpatterns = read.m_demcolorfillbasinsatt = false;
    read.m_demfillbasinboundaryonlyatt = read.m_demcontours = false;
    yvd_test::ReadRecordFile(read, path);
    const auto expected = DemAttributes(written);
    const auto actual = DemAttributes(read);
    for (std::size_t i = 0; i < expected.size(); ++i)
        yvd_test::ExpectSameStoredValues(*expected[i].second, *actual[i].second, expected[i].first);
    EXPECT_EQ(read.m_demdisplaystep, 6);
    EXPECT_DOUBLE_EQ(read.m_demminaccumdisplay, 12.125);
    EXPECT_TRUE(read.m_displaydembasinpatterns);
    EXPECT_TRUE(read.m_demcolorfillbasinsatt);
    EXPECT_TRUE(read.m_demfillbasinboundaryonlyatt);
    EXPECT_FALSE(read.m_demcontours);
}

} // namespace
