#include "Shared1/opengl/View.h"
#include "shared/arcgis/giDrawingSettings.h"
#include "shared/graphics/gl/grLighting.h"
#include "shared/view/vwViewTransform.h"
#include "source/Preferences/stZMagnificationPref.h"
#include "source/display/EDispOptsDisplayOrder.h"
#include "source/display/EDispOptsTIN.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpBasinLabelAttributes.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDisplayOrder.h"
#include "source/display/dpDrawingGrid.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/gl/EDispOptsSet.h"
#include "source/display/gl/EDispOptsSettings.h"
#include "source/scatter/scDisplaySwitches.h"
#include "support/GlCanvasTest.h"
#include "support/SavedDisplayAttributes.h"
#include "support/TestFiles.h"
#include "zydf/H5ToolOutput.h"
#include "zydf/ZyWrapFiles.h"
#include "zydf/ZyWrapGroups.h"
#include "zydf/ZyWrapProperties.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

// The display options in force, for the tests to change and compare.
struct DisplayOptionsState {
    std::vector<std::int32_t> order = dpDisplayOrderNumbers();
    bool useOrder = g_usedisporder;
    int pointRadius = g_featurepointatt.u.point.radius;
    bool pointShown = g_featurepointatt.on;
    double zMagnification = vwGetZMagnification();
    bool autoZ = vwGetAutoZMagnification();
    int treeMode = g_displaytree;
    int reachIconSize = g_rivhydreachicon.u.symbol.size;
    double gridSpacing = g_gridspacing;
    bool gridLines = g_displaygridlines;
    zyl::Color4 gridColour = g_gridcolor;
    bool snap = g_snaptogrid;
    bool lightOn = grIsLightingOn();
    bool operator==(const DisplayOptionsState &) const = default;
};

class DisplayOptionsSet : public yvd_test::GlCanvasTest {
  protected:
    DisplayOptionsSet() : savedPoint(g_featurepointatt), savedReach(g_rivhydreachicon) {
        dpResetDisplayOrder();
        g_usedisporder = true;
    }
    ~DisplayOptionsSet() override {
        savedSettings.Apply();
        g_displaytree = 0;
        g_rivhydreachicon = savedReach;
        g_featurepointatt = savedPoint;
        g_usedisporder = true;
        dpDisplayOrderNumbers().clear();
        dpDisplayOrderNames().clear();
        stSetZMagnificationPref(1.0);
    }

    static void ChangeEverything() {
        dpDisplayOrderNumbers() = {5, 4, 3, 2, 1, 0};
        g_usedisporder = false;
        g_featurepointatt.u.point.radius = 9;
        g_featurepointatt.on = false;
        vwSetZMagnification(4.0);
        vwSetAutoZMagnification(true);
        g_displaytree = 2;
        g_rivhydreachicon.u.symbol.size = 30;
        EDispOptsSettings settings;
        settings.m_gridspacing = 2.5;
        settings.m_displaygridlines = !settings.m_displaygridlines;
        settings.m_snap.Set(true, zyl::Color4{9, 9, 9, 0});
        settings.m_light = settings.m_light ? 0 : 1;
        settings.Apply();
    }

    // The grid increments, and with `spacing` the grid spacing, that every
    // "Settings" group must hold.
    static void WriteGridKeys(zf_hid_t group, bool spacing) {
        const int one = 1;
        for (const char *key :
             {"m_ystep", "m_axisspacing", "m_xstep", "m_gridpointspacing", "m_gridlinespacing"})
            zwWritePropertyInt(group, key, 1, &one, -1);
        const double tenUnits = 10.0;
        if (spacing)
            zwWritePropertyDouble(group, "m_gridspacing", 1, &tenUnits, -1);
    }

    // A file whose group "Display Options" the function fills.
    void WriteOptionsGroup(const std::function<void(zf_hid_t)> &fill) {
        zf_hid_t file = -1, group = -1;
        zwCreateFile(path, &file, true);
        zwCreateGenericGroup(file, "Display Options", &group);
        fill(group);
        zwCloseGroup(group);
        zwCloseFile(file);
    }

    void Read() {
        zf_hid_t file = -1;
        zwOpenFile(path.c_str(), &file, true);
        try {
            dpReadDisplayOptions(file);
        } catch (...) {
            zwCloseFile(file);
            throw;
        }
        zwCloseFile(file);
    }

    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "project.h5").string();

  private:
    zyl::displayattribute savedPoint, savedReach;
    EDispOptsSettings savedSettings;
};

TEST_F(DisplayOptionsSet, AProjectFileRestoresTheOptionsSavedInIt) {
    vwSetZMagnification(2.5);
    const DisplayOptionsState saved;
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    dpWriteDisplayOptions(file, -1);
    zwCloseFile(file);

    const std::string dump = yvd_test::H5ToolOutput({"h5dump", "-n", path});
    // h5dump lists the groups by name, not in the order they were written.
    for (const char *group : {"Hydro", "River", "Display Order", "Map", "Settings"})
        EXPECT_NE(dump.find(std::string("/Display Options/") + group + "\n"), std::string::npos)
            << group << "\n"
            << dump;

    ChangeEverything();
    ASSERT_FALSE(DisplayOptionsState() == saved);
    Read();
    EXPECT_TRUE(DisplayOptionsState() == saved);
    EXPECT_DOUBLE_EQ(stGetZMagnificationPref(), 2.5);
}

TEST_F(DisplayOptionsSet, WhatTheFileLacksKeepsTheOptionsInForce) {
    WriteOptionsGroup([](zf_hid_t) {});
    ChangeEverything();
    const DisplayOptionsState changed;
    Read();
    EXPECT_TRUE(DisplayOptionsState() == changed) << "an empty group changes nothing";

    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    zwCloseFile(file);
    Read();
    EXPECT_TRUE(DisplayOptionsState() == changed) << "no group changes nothing";

    // Only the display order is in the file.
    dpResetDisplayOrder();
    g_usedisporder = true;
    const EDispOptsDisplayOrder defaultOrder;
    ChangeEverything();
    WriteOptionsGroup([&](zf_hid_t group) { defaultOrder.Write(group, -1); });
    Read();
    EXPECT_EQ(dpDisplayOrderNumbers(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(g_usedisporder);
    EXPECT_EQ(g_featurepointatt.u.point.radius, 9);
    EXPECT_DOUBLE_EQ(vwGetZMagnification(), 4.0);
}

TEST_F(DisplayOptionsSet, AZMagnificationInsideItsRangeTakesEffectEvenWhenTheReadFails) {
    struct Case {
        double stored;
        bool whole;
        double expected;
    };
    for (const Case &c : {Case{0.0, true, 3.0}, Case{-2.0, true, 3.0}, Case{1000000.0, true, 3.0},
                          Case{2.5, true, 2.5}, Case{0.5, false, 0.5}}) {
        WriteOptionsGroup([&c](zf_hid_t options) {
            zf_hid_t group = -1;
            zwCreateGenericGroup(options, "Settings", &group);
            zwWritePropertyDouble(group, "m_zmag", 1, &c.stored, -1);
            // Without the grid spacing the read fails after the z
            // magnification.
            WriteGridKeys(group, c.whole);
            zwCloseGroup(group);
        });
        vwSetZMagnification(3.0);
        if (c.whole)
            Read();
        else
            EXPECT_ANY_THROW(Read()) << "a group without m_gridspacing is broken";
        EXPECT_DOUBLE_EQ(vwGetZMagnification(), c.expected) << c.stored;
    }
}

TEST_F(DisplayOptionsSet, SettingsWithoutGridFlagsKeepThem) {
    EDispOptsSettings written;
    EXPECT_TRUE(written.m_bkgrdcolor.GetDisplay());
    EXPECT_EQ(written.m_bkgrdcolor.GetColor(), zyl::Color4{}) << "always shown and black";
    written.m_bkgrdcolor.Set(true, zyl::Color4{200, 100, 50, 0});
    written.m_ptLightDisplay = {12.5f, 40.0f};
    written.m_ambient = 0.3;
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    written.Write(file, -1);
    zwCloseFile(file);

    EDispOptsSettings read;
    read.m_displaygridlines = true;
    read.m_displaygridpoints = true;
    zwOpenFile(path.c_str(), &file, true);
    read.Read(file);
    zwCloseFile(file);
    EXPECT_FALSE(read.m_displaygridlines) << "m_bools was written";
    EXPECT_EQ(read.m_bkgrdcolor.GetColor(), (zyl::Color4{200, 100, 50, 0}));
    EXPECT_FLOAT_EQ(read.m_ptLightDisplay.x, 12.5f);
    EXPECT_DOUBLE_EQ(read.m_ambient, 0.3);

    // Without "m_bools" the three grid flags stay.
    WriteOptionsGroup([](zf_hid_t options) {
        zf_hid_t group = -1;
        zwCreateGenericGroup(options, "Settings", &group);
        WriteGridKeys(group, true);
        zwCloseGroup(group);
    });
    g_displaygridlines = true;
    g_displaygridpoints = true;
    Read();
    EXPECT_TRUE(g_displaygridlines);
    EXPECT_TRUE(g_displaygridpoints);
}

TEST_F(DisplayOptionsSet, AReadErrorInSettingsChangesNoOption) {
    vwSetZMagnification(1.5);
    WriteOptionsGroup([](zf_hid_t options) {
        EDispOptsDisplayOrder order;
        order.m_displayorder = {1, 0, 2, 3, 4, 5};
        order.Write(options, -1);
        zf_hid_t group = -1;
        zwCreateGenericGroup(options, "Settings", &group);
        zwWritePropertyString(group, std::string("m_zmag"), std::string("not a number"));
        zwCloseGroup(group);
    });
    const DisplayOptionsState before;
    EXPECT_ANY_THROW(Read());
    EXPECT_TRUE(DisplayOptionsState() == before);
}

// The terrain and drainage records: written, restored on reading, and left
// alone when a later record fails to read.
class TerrainDisplayOptionsSet : public DisplayOptionsSet {
  protected:
    ~TerrainDisplayOptionsSet() override {
        g_numflowtris = flowTriangles;
        g_demminaccumdisplay = minimumAccumulation;
    }
    static void ChangeTerrainOptions() {
        g_trianglesatt.on = !g_trianglesatt.on;
        g_numflowtris += 7;
        g_demminaccumdisplay += 3.5;
        g_basinidsatt.on = !g_basinidsatt.on;
    }
    static std::tuple<bool, int, double, bool> TerrainOptions() {
        return {g_trianglesatt.on, g_numflowtris, g_demminaccumdisplay, g_basinidsatt.on};
    }

    yvd_test::SavedDisplayAttributes saved{&g_trianglesatt, &g_basinidsatt};
    int flowTriangles = g_numflowtris;
    double minimumAccumulation = g_demminaccumdisplay;
};

TEST_F(TerrainDisplayOptionsSet, TheirGroupsAreWrittenAndTheirValuesReturn) {
    const auto written = TerrainOptions();
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    dpWriteDisplayOptions(file, -1);
    zwCloseFile(file);
    // The file does not track creation order, so h5dump lists groups by name.
    const std::string dump = yvd_test::H5ToolOutput({"h5dump", "-n", path});
    for (const char *group : {"TIN", "TIN Drainage", "DEM", "Drainage"}) {
        std::string line = "/Display Options/";
        line += group;
        line += "\n";
        EXPECT_NE(dump.find(line), std::string::npos) << group << dump;
    }

    ChangeTerrainOptions();
    Read();
    EXPECT_EQ(TerrainOptions(), written);
}

TEST_F(TerrainDisplayOptionsSet, AReadErrorInSettingsLeavesThemAsTheyWere) {
    WriteOptionsGroup([](zf_hid_t options) {
        EDispOptsTIN tin;
        tin.m_trianglesatt.SetDisplay(!g_trianglesatt.on);
        tin.Write(options, -1);
        zf_hid_t group = -1;
        zwCreateGenericGroup(options, "Settings", &group);
        zwWritePropertyString(group, std::string("m_zmag"), std::string("not a number"));
        zwCloseGroup(group);
    });
    const auto before = TerrainOptions();
    EXPECT_ANY_THROW(Read());
    EXPECT_EQ(TerrainOptions(), before);
}

TEST_F(DisplayOptionsSet, TheGridScatterAndGisRecordsTakeTheirPlacesAndComeBack) {
    yvd_test::SavedDisplayAttributes savedGrid{&g_2DgridDepressionMaskCellsAtt};
    const scDisplaySwitches savedScatter = scGetDisplaySwitches();
    const GiDrawingSettings savedGis = giGetDrawingSettings();
    g_2DgridDepressionMaskCellsAtt.on = true;
    g_2Dgridplotzscale = 4.0;
    scGetDisplaySwitches().pointValues.on = true;
    giGetDrawingSettings().lineWidth = 7;
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    dpWriteDisplayOptions(file, -1);
    zwCloseFile(file);

    const std::string dump = yvd_test::H5ToolOutput({"h5dump", "-n", path});
    // The file keeps no creation order, so h5dump lists the groups by name.
    for (const char *group : {"2D Grid", "Scatter", "GIS"})
        EXPECT_NE(dump.find(std::string("/Display Options/") + group + "\n"), std::string::npos)
            << group;
    EXPECT_NE(dump.find("/Display Options/2D Grid/m_2DgridDepressionMaskCellsAttt\n"),
              std::string::npos);

    g_2DgridDepressionMaskCellsAtt.on = false;
    g_2Dgridplotzscale = 1.0;
    scGetDisplaySwitches().pointValues.on = false;
    giGetDrawingSettings().lineWidth = 2;
    Read();
    EXPECT_TRUE(g_2DgridDepressionMaskCellsAtt.on);
    EXPECT_DOUBLE_EQ(g_2Dgridplotzscale, 4.0);
    EXPECT_TRUE(scGetDisplaySwitches().pointValues.on);
    EXPECT_EQ(giGetDrawingSettings().lineWidth, 7);

    g_2Dgridplotzscale = 1.0;
    scGetDisplaySwitches() = savedScatter;
    giGetDrawingSettings() = savedGis;
}

} // namespace
