#include "source/display/EDispOptsTINDrain.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "support/TestFiles.h"

#include "DispOptsRecordMembers.h"
#include "DispOptsRecordValues.h"
#include "SavedDisplayOptions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class TinDrainRecord : public ::testing::Test {
  protected:
    yvd_test::SavedTinDrainDisplayOptions saved;
    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "project.h5").string();
};

TEST_F(TinDrainRecord, FlowPathWidthsPassThroughAndLabelColoursStayInTheRecord) {
    g_downoveratt.type = zyl::LINE_ATT;
    g_downoveratt.u.line.width = 4;
    g_upchannelatt.u.line.width = 6;
    g_termininameatt.color = zyl::Color4{1, 1, 1, 0};
    g_displaydembasinpatterns = true;
    g_numflowtris = 25;
    EDispOptsTINDrain record;
    EXPECT_EQ(record.m_downoveratt.pattern, 4);
    EXPECT_EQ(record.m_termininameatt.GetColor(), (zyl::Color4{1, 1, 1, 0}));
    EXPECT_TRUE(record.m_displaydembasinpatterns.GetDisplay());
    EXPECT_EQ(record.m_numflowtris, 25);

    record.m_downoveratt.SetColor(zyl::Color4{10, 20, 30, 0});
    record.m_termininameatt.Set(false, zyl::Color4{99, 99, 99, 0});
    record.m_filldrainageunitsatt.Set(true, zyl::Color4{77, 77, 77, 0});
    record.m_displaydembasinpatterns.SetDisplay(false);
    record.m_numflowtris = 3;
    record.Apply();
    EXPECT_EQ(g_downoveratt.color, (zyl::Color4{10, 20, 30, 0}));
    EXPECT_EQ(g_downoveratt.u.line.width, 4);
    EXPECT_EQ(g_upchannelatt.u.line.width, 6);
    EXPECT_FALSE(g_termininameatt.on);
    EXPECT_EQ(g_termininameatt.color, (zyl::Color4{1, 1, 1, 0}));
    EXPECT_TRUE(g_filldrainageunitsatt.on);
    EXPECT_NE(g_filldrainageunitsatt.color, (zyl::Color4{77, 77, 77, 0}));
    EXPECT_FALSE(g_displaydembasinpatterns);
    EXPECT_EQ(g_numflowtris, 3);
}

TEST_F(TinDrainRecord, RoundTripsEveryAttributeUnderItsOwnKeyAndTheTriangleCount) {
    EDispOptsTINDrain written;
    int seed = 20;
    for (auto &[key, attribute] : yvd_test::TinDrainAttributes(written))
        yvd_test::SetDistinctValues(*attribute, seed += 5);
    written.m_numflowtris = 42;
    yvd_test::WriteRecordFile(written, path);

    EDispOptsTINDrain read;
    read.m_numflowtris = 1;
    yvd_test::ReadRecordFile(read, path);
    yvd_test::ExpectSameStoredValues(yvd_test::TinDrainAttributes(written),
                                     yvd_test::TinDrainAttributes(read));
    EXPECT_EQ(read.m_numflowtris, 42);
    // Outlets and their names are separate members.
    EXPECT_NE(read.m_terminiatt.GetColor(), read.m_termininameatt.GetColor());

    // The colours read for the outlet names and basin fill reach no global.
    const zyl::Color4 namesBefore = g_termininameatt.color;
    const zyl::Color4 fillBefore = g_filldrainageunitsatt.color;
    read.Apply();
    EXPECT_EQ(g_termininameatt.color, namesBefore);
    EXPECT_EQ(g_filldrainageunitsatt.color, fillBefore);
}

} // namespace
