#include "source/display/EDispOptsDrainage.h"
#include "source/display/dpBasinLabelAttributes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "support/SavedDisplayAttributes.h"
#include "support/TestFiles.h"

#include "DispOptsRecordValues.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Every stored attribute with its key, in the file's order.
std::vector<std::pair<std::string, EDispAtt *>> DrainageAttributes(EDispOptsDrainage &r) {
    return {{"m_basinidsatt", &r.m_basinidsatt},
            {"m_basinnameatt", &r.m_basinnameatt},
            {"m_cnatt", &r.m_cnatt},
            {"m_showunitsatt", &r.m_showunitsatt},
            {"m_basinareasatt", &r.m_basinareasatt},
            {"m_basinslopesatt", &r.m_basinslopesatt},
            {"m_overlanddistancesatt", &r.m_overlanddistancesatt},
            {"m_basinaspectatt", &r.m_basinaspectatt},
            {"m_basinlengthsatt", &r.m_basinlengthsatt},
            {"m_basinperimtersatt", &r.m_basinperimtersatt},
            {"m_basinshapesatt", &r.m_basinshapesatt},
            {"m_basinsinuosityatt", &r.m_basinsinuosityatt},
            {"m_basinelevationatt", &r.m_basinelevationatt},
            {"m_maxflowdistanceatt", &r.m_maxflowdistanceatt},
            {"m_maxflowslopeatt", &r.m_maxflowslopeatt},
            {"m_maxstreamlengthatt", &r.m_maxstreamlengthatt},
            {"m_maxstreamslopeatt", &r.m_maxstreamslopeatt},
            {"m_centroidtomfdistanceatt", &r.m_centroidtomfdistanceatt},
            {"m_centroidslopemfdsdatt", &r.m_centroidslopemfdsdatt},
            {"m_centroidmfdstreamdistanceatt", &r.m_centroidmfdstreamdistanceatt},
            {"m_streamlengthsatt", &r.m_streamlengthsatt},
            {"m_streamslopesatt", &r.m_streamslopesatt},
            {"m_flowdistanceatt", &r.m_flowdistanceatt},
            {"m_colorfillbasinatt", &r.m_colorfillbasinatt},
            {"m_basincentroidatt", &r.m_basincentroidatt},
            {"m_basinattributeatt", &r.m_basinattributeatt}};
}

class DrainageRecord : public ::testing::Test {
  protected:
    ~DrainageRecord() override {
        g_displayflowpatterns = flowPatterns;
        *g_basinattributeatt.m_font = textFont;
    }

    yvd_test::SavedDisplayAttributes saved{&g_basinidsatt,           &g_averageprecipatt,
                                           &g_centroidslopemfdsdatt, &g_colorfillbasinatt,
                                           &g_basincentroidatt,      &g_basinattributeatt};
    bool flowPatterns = g_displayflowpatterns;
    zyl::Font textFont = *g_basinattributeatt.m_font;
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
    for (auto &[key, attribute] : DrainageAttributes(written))
        yvd_test::SetDistinctValues(*attribute, seed += 3);
    written.m_averageprecipatt.SetDisplay(true);
    written.m_displayflowpatterns = true;
    yvd_test::WriteRecordFile(written, path);

    EDispOptsDrainage read;
    read.m_averageprecipatt.SetDisplay(false);
    read.m_displayflowpatterns = false;
    yvd_test::ReadRecordFile(read, path);
    const auto expected = DrainageAttributes(written);
    const auto actual = DrainageAttributes(read);
    for (std::size_t i = 0; i < expected.size(); ++i)
        yvd_test::ExpectSameStoredValues(*expected[i].second, *actual[i].second, expected[i].first);
    EXPECT_FALSE(read.m_averageprecipatt.GetDisplay());
    EXPECT_TRUE(read.m_displayflowpatterns);
}

} // namespace
