#include "source/display/EDispOptsDrainage.h"
#include "source/display/dpBasinLabelAttributes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "support/TestFiles.h"

#include "DispOptsRecordMembers.h"
#include "DispOptsRecordValues.h"
#include "SavedDisplayOptions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class DrainageRecord : public ::testing::Test {
  protected:
    yvd_test::SavedDrainageDisplayOptions saved;
    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "project.h5").string();
};

TEST_F(DrainageRecord, CopiesOnlyTheDisplayFlagsOfTheBasinDataSwitches) {
    g_basinidsatt.on = false;
    g_basinidsatt.color = zyl::Color4{5, 5, 5, 0};
    g_colorfillbasinatt.u.kind5.first = 3;
    g_basincentroidatt.u.symbol.symbolid = 4;
    EDispOptsDrainage record;
    EXPECT_FALSE(record.m_basinidsatt.GetDisplay());
    EXPECT_EQ(record.m_basinidsatt.GetColor(), zyl::Color4{});
    EXPECT_EQ(record.m_colorfillbasinatt.pattern, 3);
    EXPECT_EQ(record.m_basincentroidatt.symbolId, 4);

    record.m_basinidsatt.Set(true, zyl::Color4{9, 9, 9, 0});
    record.m_centroidslopemfdsdatt.SetDisplay(true);
    record.m_basinattributeatt.font.kind = zyl::Font::STOCK2;
    record.m_displayflowpatterns = true;
    record.Apply();
    EXPECT_TRUE(g_basinidsatt.on);
    EXPECT_EQ(g_basinidsatt.color, (zyl::Color4{5, 5, 5, 0}));
    EXPECT_TRUE(g_centroidslopemfdsdatt.on);
    EXPECT_EQ(g_basinattributeatt.m_font->kind, zyl::Font::STOCK2);
    EXPECT_TRUE(g_displayflowpatterns);
}

TEST_F(DrainageRecord, RoundTripsEveryStoredValueAndNotTheAveragePrecipitation) {
    EDispOptsDrainage written;
    int seed = 40;
    for (auto &[key, attribute] : yvd_test::DrainageAttributes(written))
        yvd_test::SetDistinctValues(*attribute, seed += 3);
    written.m_averageprecipatt.SetDisplay(true);
    written.m_displayflowpatterns = true;
    yvd_test::WriteRecordFile(written, path);

    EDispOptsDrainage read;
    read.m_averageprecipatt.SetDisplay(false);
    read.m_displayflowpatterns = false;
    yvd_test::ReadRecordFile(read, path);
    yvd_test::ExpectSameStoredValues(yvd_test::DrainageAttributes(written),
                                     yvd_test::DrainageAttributes(read));
    EXPECT_FALSE(read.m_averageprecipatt.GetDisplay());
    EXPECT_TRUE(read.m_displayflowpatterns);
}

} // namespace
