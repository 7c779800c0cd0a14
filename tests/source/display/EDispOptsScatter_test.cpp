#include "source/display/EDispOptsScatter.h"
#include "source/scatter/scDisplaySwitches.h"
#include "support/TestFiles.h"
#include "zydf/ZyWrapFiles.h"
#include "zydf/ZyWrapGroups.h"
#include "zydf/ZyWrapProperties.h"

#include <gtest/gtest.h>

namespace {

class ScatterRecord : public ::testing::Test {
  protected:
    ~ScatterRecord() override { scGetDisplaySwitches() = saved; }

    scDisplaySwitches saved = scGetDisplaySwitches();
    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "project.h5").string();
};

TEST_F(ScatterRecord, CopiesTheSwitchesAndAppliesThemBackButNotTheDataColourRange) {
    const EDispOptsScatter defaults;
    EXPECT_EQ(defaults.m_display2Ddatasymbol, 1);
    EXPECT_FALSE(defaults.m_2Dscattereddatanumberatt.GetDisplay());
    EXPECT_EQ(defaults.m_2Dscattereddatavaluesatt.GetColor(), (zyl::Color4{0, 0, 0, 0}));
    EXPECT_FALSE(defaults.m_datacolorinterval);

    EDispOptsScatter record;
    record.m_display2Ddatasymbol = 0;
    record.m_2Dscattereddatanumberatt.Set(true, zyl::Color4{10, 20, 30, 40});
    record.m_2Dscattereddatavaluesatt.font.kind = zyl::Font::STOCK2;
    record.m_datacolorinterval = true;
    record.m_maxdatacolorval = 9.0;
    record.Apply();
    const scDisplaySwitches &switches = scGetDisplaySwitches();
    EXPECT_FALSE(switches.pointSymbols);
    EXPECT_TRUE(switches.pointNumbers.on);
    EXPECT_EQ(switches.pointNumbers.color, (zyl::Color4{10, 20, 30, 40}));
    EXPECT_EQ(switches.pointValues.m_font->kind, zyl::Font::STOCK2);
    const EDispOptsScatter again;
    EXPECT_FALSE(again.m_datacolorinterval);
    EXPECT_DOUBLE_EQ(again.m_maxdatacolorval, 0.0);
}

TEST_F(ScatterRecord, RoundTripsThroughAModelDataFile) {
    EDispOptsScatter written;
    written.m_display2Ddatasymbol = 0;
    written.m_2Dscattereddatavaluesatt.Set(true, zyl::Color4{1, 2, 3, 0});
    written.m_datacolorinterval = true;
    written.m_mindatacolorval = -4.5;
    written.m_maxdatacolorval = 7.25;
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    written.Write(file, -1);
    zwCloseFile(file);
    EDispOptsScatter read;
    zwOpenFile(path.c_str(), &file, true);
    read.Read(file);
    zwCloseFile(file);
    EXPECT_EQ(read.m_display2Ddatasymbol, 0);
    EXPECT_TRUE(read.m_2Dscattereddatavaluesatt.GetDisplay());
    EXPECT_EQ(read.m_2Dscattereddatavaluesatt.GetColor(), (zyl::Color4{1, 2, 3, 0}));
    EXPECT_TRUE(read.m_datacolorinterval);
    EXPECT_DOUBLE_EQ(read.m_mindatacolorval, -4.5);
    EXPECT_DOUBLE_EQ(read.m_maxdatacolorval, 7.25);

    // A "Scatter" group holding only the symbol switch reads without error.
    zwCreateFile(path, &file, true);
    zf_hid_t group = -1;
    zwCreateGenericGroup(file, "Scatter", &group);
    const int off = 0;
    zwWritePropertyInt(group, "m_display2Ddatasymbol", 1, &off, -1);
    zwCloseGroup(group);
    zwCloseFile(file);
    EDispOptsScatter partial;
    partial.m_datacolorinterval = true;
    partial.m_2Dscattereddatanumberatt.Set(true, zyl::Color4{5, 5, 5, 0});
    zwOpenFile(path.c_str(), &file, true);
    partial.Read(file);
    zwCloseFile(file);
    EXPECT_EQ(partial.m_display2Ddatasymbol, 0);
    EXPECT_TRUE(partial.m_datacolorinterval);
    EXPECT_EQ(partial.m_2Dscattereddatanumberatt.GetColor(), (zyl::Color4{5, 5, 5, 0}));
}

} // namespace
