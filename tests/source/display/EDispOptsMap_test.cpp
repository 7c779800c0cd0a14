#include "source/Hydraulics/UrbanStormDrain/SwmmLinkAttClasses.h"
#include "source/Hydraulics/UrbanStormDrain/SwmmNodeAttClasses.h"
#include "source/display/EDispOptsMap.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpMapDisplaySwitches.h"
#include "support/TestFiles.h"
#include "zydf/ZyWrapFiles.h"
#include "zydf/ZyWrapGroups.h"

#include <gtest/gtest.h>

namespace {

// Puts back the program-wide values a test changes.
class MapRecord : public ::testing::Test {
  protected:
    MapRecord()
        : pointAtt(g_featurepointatt), idsAtt(g_xsIdsAtt), culvertAtt(g_kv4Culvert),
          outletAtt(g_featureterminusatt), node(SwmmNodeAttClasses::ESwmmNodeAtt::DisplayAtt()),
          link(SwmmLinkAttClasses::ESwmmLinkAtt::DisplayAtt()), fill(g_fillfeaturepolygons),
          oval(g_displaymapoval), arrows(dpArcStreamArrows(false, false)) {}
    ~MapRecord() override {
        g_featurepointatt = pointAtt;
        g_xsIdsAtt = idsAtt;
        // Apply writes the font into the record the attribute shares.
        *g_xsIdsAtt.m_font = idsFont;
        g_kv4Culvert = culvertAtt;
        g_featureterminusatt = outletAtt;
        SwmmNodeAttClasses::ESwmmNodeAtt::DisplayAtt() = node;
        SwmmLinkAttClasses::ESwmmLinkAtt::DisplayAtt() = link;
        g_fillfeaturepolygons = fill;
        g_displaymapoval = oval;
        dpArcStreamArrows(arrows, true);
    }

    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "project.h5").string();

  private:
    zyl::displayattribute pointAtt, idsAtt, culvertAtt, outletAtt;
    EDispAttSymbol node;
    EDispAttLine link;
    bool fill, oval, arrows;
    zyl::Font idsFont = *g_xsIdsAtt.m_font;
};

TEST_F(MapRecord, CopiesTheProgramWideValuesAndAppliesThemBack) {
    const EDispOptsMap defaults;
    EXPECT_EQ(defaults.m_pipeselection, 0);
    EXPECT_EQ(defaults.m_PtPoint.radius, 2);
    EXPECT_EQ(defaults.m_PtPoint.GetColor(), (zyl::Color4{255, 0, 0, 0}));
    EXPECT_EQ(defaults.m_PtOutlets.symbolId, 5);
    EXPECT_EQ(defaults.m_PtOutlets.size, 8);
    EXPECT_EQ(defaults.m_Kv4RoadWay.width, 10);
    EXPECT_FALSE(defaults.m_xsIds.GetDisplay());
    EXPECT_FALSE(defaults.m_PtSwmmNode.GetDisplay());
    EXPECT_EQ(defaults.m_PtSwmmNode.symbolId, 5);
    EXPECT_TRUE(defaults.m_ArcPipeColor.GetDisplay());
    EXPECT_EQ(defaults.m_ArcPipeColor.GetColor(), (zyl::Color4{0, 0, 0, 0}));
    EXPECT_EQ(defaults.m_ArcPipeColor.width, 1);
    EXPECT_TRUE(defaults.m_displaymaptext);
    EXPECT_FALSE(defaults.m_PolyColorFill);

    EDispOptsMap record;
    record.m_PtPoint.SetAll(false, zyl::Color4{1, 2, 3, 4}, 6);
    record.m_PtOutlets.SetAll(true, zyl::Color4{5, 6, 7, 0}, 12, 2);
    record.m_Kv4Culvert.SetAll(true, zyl::Color4{}, 9, 1);
    record.m_xsIds.font.kind = zyl::Font::STOCK2;
    record.m_PtSwmmNode.SetAll(true, zyl::Color4{9, 9, 9, 0}, 11, 4);
    record.m_ArcSwmmLink.SetAll(true, zyl::Color4{}, 4, 1);
    record.m_ArcPipeColor.SetAll(false, zyl::Color4{8, 8, 8, 0}, 7, 1);
    record.m_PolyColorFill = true;
    record.m_displaymapoval = false;
    record.m_arcStreamArrows = true;
    record.Apply();
    EXPECT_FALSE(g_featurepointatt.on);
    EXPECT_EQ(g_featurepointatt.color, (zyl::Color4{1, 2, 3, 4}));
    EXPECT_EQ(g_featurepointatt.u.point.radius, 6);
    EXPECT_EQ(g_featureterminusatt.u.symbol.size, 12);
    EXPECT_EQ(g_featureterminusatt.u.symbol.symbolid, 2);
    EXPECT_EQ(g_kv4Culvert.u.line.width, 9);
    EXPECT_EQ(g_kv4Culvert.u.line.style, 1);
    EXPECT_EQ(g_xsIdsAtt.m_font->kind, zyl::Font::STOCK2);
    EXPECT_EQ(SwmmNodeAttClasses::ESwmmNodeAtt::DisplayAtt().size, 11);
    EXPECT_TRUE(SwmmNodeAttClasses::ESwmmNodeAtt::DisplayAtt().GetDisplay());
    EXPECT_EQ(SwmmLinkAttClasses::ESwmmLinkAtt::DisplayAtt().width, 4);
    EXPECT_TRUE(g_fillfeaturepolygons);
    EXPECT_FALSE(g_displaymapoval);
    EXPECT_TRUE(dpArcStreamArrows(false, false));

    // A new record shows the applied values; the pipe colour was not applied.
    const EDispOptsMap again;
    EXPECT_EQ(again.m_PtPoint.radius, 6);
    EXPECT_EQ(again.m_PtSwmmNode.symbolId, 4);
    EXPECT_TRUE(again.m_ArcPipeColor.GetDisplay());
    EXPECT_EQ(again.m_ArcPipeColor.width, 1);
}

TEST_F(MapRecord, RoundTripsThroughAModelDataFileAndKeepsWhatTheFileLacks) {
    EDispOptsMap written;
    written.m_pipeselection = 3;
    written.m_PtVertices.SetAll(false, zyl::Color4{10, 20, 30, 0}, 4);
    written.m_PtGWElev.SetAll(true, zyl::Color4{1, 1, 1, 0}, 20, 6);
    written.m_ArcPipeColor.SetAll(false, zyl::Color4{8, 8, 8, 0}, 7, 1);
    written.m_RainTemporalDist.Set(false, zyl::Color4{3, 2, 1, 0});
    written.m_displaymaprect = false;
    written.m_arcStreamArrows = true;
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    written.Write(file, -1);
    zwCloseFile(file);

    EDispOptsMap read;
    zwOpenFile(path.c_str(), &file, true);
    read.Read(file);
    zwCloseFile(file);
    EXPECT_EQ(read.m_pipeselection, 3);
    EXPECT_FALSE(read.m_PtVertices.GetDisplay());
    EXPECT_EQ(read.m_PtVertices.radius, 4);
    EXPECT_EQ(read.m_PtGWElev.size, 20);
    EXPECT_EQ(read.m_PtGWElev.symbolId, 6);
    EXPECT_EQ(read.m_ArcPipeColor.width, 7);
    EXPECT_EQ(read.m_RainTemporalDist.GetColor(), (zyl::Color4{3, 2, 1, 0}));
    EXPECT_FALSE(read.m_displaymaprect);
    EXPECT_TRUE(read.m_arcStreamArrows);

    // A "Map" group without "m_xsIds" keeps the current attribute.
    zwCreateFile(path, &file, true);
    zf_hid_t group = -1;
    zwCreateGenericGroup(file, "Map", &group);
    written.m_PtPoint.WriteToFile(group, "m_PtPoint", -1);
    zwCloseGroup(group);
    zwCloseFile(file);
    EDispOptsMap partial;
    partial.m_xsIds.Set(true, zyl::Color4{7, 7, 7, 0});
    partial.m_pipeselection = 5;
    zwOpenFile(path.c_str(), &file, true);
    partial.Read(file);
    zwCloseFile(file);
    EXPECT_TRUE(partial.m_xsIds.GetDisplay());
    EXPECT_EQ(partial.m_xsIds.GetColor(), (zyl::Color4{7, 7, 7, 0}));
    EXPECT_EQ(partial.m_pipeselection, 5);

    // Without the group the record stays as it was.
    zwCreateFile(path, &file, true);
    zwCloseFile(file);
    EDispOptsMap untouched;
    untouched.m_PtRoute.size = 33;
    zwOpenFile(path.c_str(), &file, true);
    untouched.Read(file);
    zwCloseFile(file);
    EXPECT_EQ(untouched.m_PtRoute.size, 33);
}

} // namespace
