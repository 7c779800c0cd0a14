#include "shared/contours/cnContourOptions.h"
#include "source/display/EDispOptsDEM.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/terrain/dem/DemImportState.h"
#include "support/TestFiles.h"

#include "DispOptsRecordMembers.h"
#include "DispOptsRecordValues.h"
#include "SavedDisplayOptions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class DemRecord : public ::testing::Test {
  protected:
    yvd_test::SavedDemDisplayOptions saved;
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
    for (auto &[key, attribute] : yvd_test::DemAttributes(written))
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
    yvd_test::ExpectSameStoredValues(yvd_test::DemAttributes(written),
                                     yvd_test::DemAttributes(read));
    EXPECT_EQ(read.m_demdisplaystep, 6);
    EXPECT_DOUBLE_EQ(read.m_demminaccumdisplay, 12.125);
    EXPECT_TRUE(read.m_displaydembasinpatterns);
    EXPECT_TRUE(read.m_demcolorfillbasinsatt);
    EXPECT_TRUE(read.m_demfillbasinboundaryonlyatt);
    EXPECT_FALSE(read.m_demcontours);
}

} // namespace
