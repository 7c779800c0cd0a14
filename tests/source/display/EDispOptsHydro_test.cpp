#include "shared/plot/hgHydrographIcons.h"
#include "source/display/EDispOptsHydro.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "support/TestFiles.h"
#include "zydf/ZyWrapFiles.h"

#include <gtest/gtest.h>

namespace {

// Puts back the program-wide values a test changes.
class HydroRecord : public ::testing::Test {
  protected:
    HydroRecord()
        : outlet(g_outlettreeatt), basin(g_basintreeatt), connections(g_displaybasinconnections),
          saved() {}
    ~HydroRecord() override {
        g_outlettreeatt = outlet;
        g_basintreeatt = basin;
        g_displaybasinconnections = connections;
        saved.Apply();
    }

    void WriteAndRead(const EDispOptsHydro &written, EDispOptsHydro &read) {
        zf_hid_t file = -1;
        zwCreateFile(path, &file, true);
        written.Write(file, -1);
        zwCloseFile(file);
        zwOpenFile(path.c_str(), &file, true);
        read.Read(file);
        zwCloseFile(file);
    }

    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "project.h5").string();

  private:
    zyl::displayattribute outlet, basin, connections;
    // The plain program-wide values.
    EDispOptsHydro saved;
};

TEST_F(HydroRecord, CopiesTheProgramWideValuesAndAppliesThemBack) {
    const EDispOptsHydro defaults;
    EXPECT_EQ(defaults.m_basintreeatt.GetColor(), (zyl::Color4{153, 102, 0, 0}));
    EXPECT_EQ(defaults.m_basintreeatt.symbolId, 1);
    EXPECT_EQ(defaults.m_basintreeatt.size, 8);
    EXPECT_EQ(defaults.m_displayoutletconnections.width, 2);
    EXPECT_TRUE(defaults.m_autoscaletreeicons);
    EXPECT_EQ(defaults.m_hydroboxwidth, 22);
    EXPECT_EQ(defaults.m_hydroboxheight, 22);
    EXPECT_EQ(defaults.m_diversionarrowsize, 15);
    EXPECT_EQ(defaults.m_hydrolegend, 1);

    EDispOptsHydro record;
    record.m_outlettreeatt.SetAll(false, zyl::Color4{1, 2, 3, 0}, 11, 4);
    record.m_displaybasinconnections.SetAll(true, zyl::Color4{4, 4, 4, 0}, 5, 1);
    record.m_autoscaletreeicons = false;
    record.m_hydroboxwidth = 40;
    record.m_hydroboxheight = 30;
    record.m_displaytree = 2;
    record.m_displayhydroicons = 1;
    record.m_ratios[8] = 1;
    record.Apply();
    EXPECT_FALSE(g_outlettreeatt.on);
    EXPECT_EQ(g_outlettreeatt.u.symbol.size, 11);
    EXPECT_EQ(g_outlettreeatt.u.symbol.symbolid, 4);
    EXPECT_EQ(g_displaybasinconnections.u.line.width, 5);
    EXPECT_FALSE(g_autoscaletreeicons);
    EXPECT_EQ(HydrographIconWidth, 40);
    EXPECT_EQ(HydrographIconHeight, 30);
    EXPECT_EQ(g_displaytree, 2);
    EXPECT_EQ(g_displayhydroicons, 1);
    EXPECT_EQ(g_displayratios[8], 1);
}

TEST_F(HydroRecord, AFileRestoresWhatItStoresButNotTheOutletIconOrTheRatios) {
    EDispOptsHydro written;
    written.m_basintreeatt.SetAll(false, zyl::Color4{9, 9, 9, 0}, 13, 3);
    written.m_outlettreeatt.SetAll(false, zyl::Color4{9, 9, 9, 0}, 13, 3);
    written.m_autoscaletreeicons = false;
    written.m_hydroboxwidth = 31;
    written.m_hydroboxheight = 17;
    written.m_diversionarrowsize = 4;
    written.m_displaytree = 2;
    written.m_square = 1;
    written.m_hydrolegend = 0;
    written.m_hydrolabels = 1;
    written.m_ratios.fill(1);

    EDispOptsHydro read;
    WriteAndRead(written, read);
    EXPECT_FALSE(read.m_basintreeatt.GetDisplay());
    EXPECT_EQ(read.m_basintreeatt.size, 13);
    EXPECT_FALSE(read.m_autoscaletreeicons);
    EXPECT_EQ(read.m_hydroboxwidth, 31);
    EXPECT_EQ(read.m_hydroboxheight, 17);
    EXPECT_EQ(read.m_diversionarrowsize, 4);
    EXPECT_EQ(read.m_displaytree, 2) << "Never stays Never";
    EXPECT_EQ(read.m_square, 1);
    EXPECT_EQ(read.m_hydrolegend, 0);
    EXPECT_EQ(read.m_hydrolabels, 1);
    EXPECT_TRUE(read.m_outlettreeatt.GetDisplay());
    EXPECT_EQ(read.m_outlettreeatt.size, 8);
    EXPECT_EQ(read.m_ratios, (std::array<int, 9>{}));
}

} // namespace
