#include "shared/contours/cnContourOptions.h"
#include "source/display/EDispOptsTIN.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "support/TestFiles.h"
#include "zydf/ZyWrapGroups.h"

#include "DispOptsRecordMembers.h"
#include "DispOptsRecordValues.h"
#include "SavedDisplayOptions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class TinRecord : public ::testing::Test {
  protected:
    yvd_test::SavedTinDisplayOptions saved;
    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "project.h5").string();
};

TEST_F(TinRecord, CopiesTheProgramWideValuesAndAppliesThemBack) {
    g_flatridgeedgesatt.color = zyl::Color4{1, 2, 3, 4};
    g_flatridgeedgesatt.u.line.width = 5;
    g_unlockverticesatt.u.symbol.size = 7;
    g_unlockverticesatt.u.symbol.symbolid = 3;
    g_tintexturemap.on = false;
    g_tintexturemap.color = zyl::Color4{9, 9, 9, 0};
    g_soilgroupatt.on = true;
    const EDispOptsTIN built;
    EXPECT_EQ(built.m_flatridgeedgesatt.GetColor(), (zyl::Color4{1, 2, 3, 4}));
    EXPECT_EQ(built.m_flatridgeedgesatt.width, 5);
    EXPECT_EQ(built.m_unlockedvertatt.size, 7);
    EXPECT_EQ(built.m_unlockedvertatt.symbolId, 3);
    EXPECT_FALSE(built.m_texturemap.GetDisplay());
    EXPECT_EQ(built.m_texturemap.GetColor(), zyl::Color4{});
    EXPECT_TRUE(built.m_soilgroup);

    EDispOptsTIN record;
    record.m_flatridgeedgesatt.SetColor(zyl::Color4{200, 0, 0, 0});
    record.m_pitsatt.radius = 9;
    record.m_texturemap.Set(true, zyl::Color4{50, 50, 50, 0});
    record.m_elevationsatt.font.kind = zyl::Font::STOCK2;
    record.m_soilgroup = false;
    record.m_landuse = true;
    record.m_tincontours = false;
    const zyl::Color4 channelsBefore = g_flatchanneledgesatt.color;
    const auto sharedFont = g_elevationsatt.m_font;
    record.Apply();
    EXPECT_EQ(g_flatridgeedgesatt.color, (zyl::Color4{200, 0, 0, 0}));
    EXPECT_EQ(g_flatchanneledgesatt.color, channelsBefore);
    EXPECT_EQ(g_pitsatt.u.point.radius, 9);
    EXPECT_TRUE(g_tintexturemap.on);
    EXPECT_EQ(g_tintexturemap.color, (zyl::Color4{9, 9, 9, 0}));
    // The font goes into the record every holder shares.
    EXPECT_EQ(g_elevationsatt.m_font, sharedFont);
    EXPECT_EQ(sharedFont->kind, zyl::Font::STOCK2);
    EXPECT_FALSE(g_soilgroupatt.on);
    EXPECT_TRUE(g_landuseatt.on);
    EXPECT_FALSE(cnGetActiveTinContourOptions()->display);
}

TEST_F(TinRecord, RoundTripsTheStoredAttributesAndNotTheFlags) {
    EDispOptsTIN written;
    int seed = 11;
    for (auto &[key, attribute] : yvd_test::TinStoredAttributes(written))
        yvd_test::SetDistinctValues(*attribute, seed += 7);
    written.m_soilgroup = written.m_landuse = written.m_tincontours = true;
    yvd_test::WriteRecordFile(written, path);

    EDispOptsTIN read;
    read.m_soilgroup = read.m_landuse = read.m_tincontours = false;
    yvd_test::ReadRecordFile(read, path);
    yvd_test::ExpectSameStoredValues(yvd_test::TinStoredAttributes(written),
                                     yvd_test::TinStoredAttributes(read));
    EXPECT_FALSE(read.m_soilgroup);
    EXPECT_FALSE(read.m_landuse);
    EXPECT_FALSE(read.m_tincontours);
}

TEST_F(TinRecord, AGroupWithoutTheTextureMapKeepsItsFlag) {
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    zf_hid_t group = -1;
    zwCreateGenericGroup(file, "TIN", &group);
    EDispAttLine triangles;
    triangles.SetAll(false, zyl::Color4{4, 5, 6, 0}, 3, 1);
    triangles.WriteToFile(group, "m_trianglesatt", -1);
    zwCloseGroup(group);
    zwCloseFile(file);

    EDispOptsTIN record;
    record.m_texturemap.SetDisplay(true);
    yvd_test::ReadRecordFile(record, path);
    EXPECT_TRUE(record.m_texturemap.GetDisplay());
    yvd_test::ExpectSameStoredValues(triangles, record.m_trianglesatt, "triangles");
}

} // namespace
