#include "shared/arcgis/giDrawingSettings.h"
#include "source/display/EDispOptsGIS.h"
#include "support/TestFiles.h"
#include "zydf/ZyWrapFiles.h"

#include <gtest/gtest.h>

namespace {

class GisRecord : public ::testing::Test {
  protected:
    ~GisRecord() override { giGetDrawingSettings() = saved; }

    GiDrawingSettings saved = giGetDrawingSettings();
    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "project.h5").string();
};

TEST_F(GisRecord, CopiesTheGisDrawingSettingsAndAppliesThemBack) {
    giGetDrawingSettings().pointRadius = 4.9999995;
    const EDispOptsGIS record;
    EXPECT_EQ(record.m_pointatts.radius, 5) << "whole part after adding 0.000001";
    EXPECT_EQ(record.m_lineatts.width, 2);
    EXPECT_TRUE(record.m_polyatts.GetDisplay());
    EXPECT_EQ(record.m_selectioncolor.GetColor(), (zyl::Color4{0, 0, 255, 0}));

    EDispOptsGIS changed;
    changed.m_pointatts.SetAll(false, zyl::Color4{1, 2, 3, 0}, 7);
    changed.m_lineatts.SetAll(true, zyl::Color4{}, 4, 1);
    changed.m_polyatts.SetAll(false, zyl::Color4{9, 9, 9, 0}, 3, 1);
    changed.m_selectioncolor.SetColor(zyl::Color4{255, 255, 0, 0});
    changed.Apply();
    const GiDrawingSettings &gis = giGetDrawingSettings();
    EXPECT_FALSE(gis.pointDisplay);
    EXPECT_EQ(gis.pointColor, 0x030201u);
    EXPECT_DOUBLE_EQ(gis.pointRadius, 7.0);
    EXPECT_EQ(gis.lineWidth, 4);
    EXPECT_EQ(gis.lineStyle, 1);
    EXPECT_FALSE(gis.polygonDisplay);
    EXPECT_EQ(gis.polygonWidth, 3);
    EXPECT_EQ(gis.selectionColor, 0x00FFFFu);
}

TEST_F(GisRecord, ReadingAProjectRestoresTheVectorSettings) {
    EDispOptsGIS written;
    written.m_pointatts.SetAll(true, zyl::Color4{10, 0, 0, 0}, 6);
    written.m_polyatts.SetAll(true, zyl::Color4{0, 20, 0, 0}, 5, 1);
    written.m_selectioncolor.SetColor(zyl::Color4{0, 0, 30, 0});
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    written.Write(file, -1);
    zwCloseFile(file);

    EDispOptsGIS read;
    zwOpenFile(path.c_str(), &file, true);
    read.Read(file);
    zwCloseFile(file);
    EXPECT_EQ(read.m_pointatts.radius, 6);
    EXPECT_EQ(read.m_pointatts.GetColor(), (zyl::Color4{10, 0, 0, 0}));
    EXPECT_EQ(read.m_polyatts.width, 5);
    EXPECT_EQ(read.m_polyatts.style, 1);
    EXPECT_EQ(read.m_selectioncolor.GetColor(), (zyl::Color4{0, 0, 30, 0}));
}

} // namespace
