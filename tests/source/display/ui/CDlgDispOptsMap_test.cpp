#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/SliderCtrlJUVL.h"
#include "Shared1/mfc/controls/TabDialogJUVL.h"
#include "Shared1/mfc/spreadsheet/GridCellStyleCtrls.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "Shared1/opengl/View.h"
#include "source/Hydrology/HydroTree.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpMapDisplaySwitches.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/ui/CDlgDispOptsMap.h"
#include "source/display/ui/CDlgDisplayChoices.h"
#include "source/display/ui/CDlgDisplayOptions.h"
#include "source/display/ui/CDlgTransparencyOptionsYVD.h"

#include "support/DialogScript.h"
#include "support/IdGridFixtures.h"
#include "support/PressOk.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kDrainageIndex = 5;
constexpr int kGsshaIndex = 9;
constexpr int kKv4Index = 11;
constexpr int kLandUseIndex = 12;
constexpr int kSoilTypeIndex = 19;
constexpr int kStormDrainIndex = 20;

class MapPage : public ::testing::Test {
  protected:
    MapPage() {
        // As the program does at start.
        dpInstallSoilLandUseDispOpts();
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return 1;
        };
    }
    ~MapPage() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        zyl::mfc::ModalDialogScript() = nullptr;
        g_soilgrouplegend = g_landuselegend = false;
        g_fillfeaturepolygons = false;
        dpArcStreamArrows(false, true);
        dmSoilTypeGrid() = ClassGrid();
        dmLandUseGrid() = ClassGrid();
        dpCollectSoilTypeIds();
        dpCollectLandUseIds();
        tiTreeList().clear();
        dpClearDisplayFlags();
    }

    static zyl::CSpreadSheetJUVL &Table(CDlgDispOptsMap &page) {
        return *static_cast<zyl::CSpreadSheetJUVL *>(page.GetDlgItem(CDlgDispOptsMap::kTableId));
    }
    static void ChooseCoverageType(CDlgDispOptsMap &page, int index) {
        static_cast<zyl::CComboBoxJUVL *>(page.GetDlgItem(CDlgDispOptsMap::kCoverageTypeId))
            ->SetCurSel(index);
    }
    static std::string Label(CDlgDispOptsMap &page, int row) {
        return Table(page).GetItemText(row, CDlgDispOptsMap::kLabelColumn);
    }
    static const zyl::GridStyleRecord *Style(CDlgDispOptsMap &page, int row) {
        return dynamic_cast<zyl::CGridCellRecordCtrl<zyl::GridStyleRecord> &>(
                   *Table(page).GetCell(row, CDlgDispOptsMap::kValueColumn))
            .Record();
    }
    static bool Ticked(CDlgDispOptsMap &page, int row) {
        return Table(page).GetItemData(row, CDlgDispOptsMap::kSwitchColumn) != 0;
    }
    // What the style cell does once the user has chosen a value.
    static void ChooseStyle(CDlgDispOptsMap &page, int row, zyl::GridStyleRecord record) {
        Table(page).SetItemData(row, CDlgDispOptsMap::kValueColumn,
                                reinterpret_cast<std::intptr_t>(&record));
        Table(page).SendNotify(zyl::gridnotify::CellAction, row, CDlgDispOptsMap::kValueColumn);
    }
    // Space on a check box or button cell, as the user presses it.
    static void PressCell(CDlgDispOptsMap &page, int row, int col) {
        Table(page).OnEditCell(row, col, QPoint(), ' ');
    }

    std::vector<std::string> messages;
};

} // namespace

TEST_F(MapPage, ShowsTheProgramValuesAndTheTableOfTheChosenType) {
    yvd_test::SavedDisplayAttributes saved({&g_featurepointatt});
    g_featurepointatt.color = zyl::Color4{10, 20, 30, 0};
    g_featurepointatt.u.point.radius = 4;
    g_featurepointatt.on = false;
    g_soilgrouplegend = true;
    const bool textBefore = g_displaymaptext;
    g_displaymaptext = false;
    CDlgDispOptsMap page;
    ASSERT_TRUE(page.Create(nullptr));
    g_displaymaptext = textBefore;

    EXPECT_FALSE(static_cast<QCheckBox *>(page.GetDlgItem(CDlgDispOptsMap::kTextId))->isChecked());
    EXPECT_TRUE(page.GetDlgItem(CDlgDispOptsMap::kSoilLegendOptionsId)->isEnabled());
    EXPECT_FALSE(page.GetDlgItem(CDlgDispOptsMap::kLandUseLegendOptionsId)->isEnabled());
    // "Options..." runs the legend's options; unticking the legend disables it.
    int legendDialogs = 0;
    zyl::mfc::ModalDialogScript() = [&](QDialog &) { ++legendDialogs; };
    static_cast<QPushButton *>(page.GetDlgItem(CDlgDispOptsMap::kSoilLegendOptionsId))->click();
    EXPECT_EQ(legendDialogs, 1);
    static_cast<QCheckBox *>(page.GetDlgItem(CDlgDispOptsMap::kSoilLegendId))->click();
    EXPECT_FALSE(page.GetDlgItem(CDlgDispOptsMap::kSoilLegendOptionsId)->isEnabled());
    EXPECT_TRUE(g_soilgrouplegend) << "only OK applies the switch";
    // No active coverage: "General" and its drainage table.
    EXPECT_EQ(static_cast<zyl::CComboBoxJUVL *>(page.GetDlgItem(CDlgDispOptsMap::kCoverageTypeId))
                  ->GetCurSel(),
              8);
    EXPECT_EQ(Table(page).GetRowCount(), 19);
    EXPECT_EQ(Table(page).GetColumnCount(), 4);
    EXPECT_EQ(Label(page, 2), "Points/Nodes");
    EXPECT_FALSE(Ticked(page, 2));
    ASSERT_NE(Style(page, 2), nullptr);
    EXPECT_EQ(Style(page, 2)->colour, 0x1E140Au);
    EXPECT_EQ(Style(page, 2)->first, 4);
    EXPECT_EQ(Label(page, 18), "Stream Arrows");
    EXPECT_TRUE(Table(page).GetCell(18, CDlgDispOptsMap::kValueColumn)->IsDisabled());
    EXPECT_TRUE(Table(page).GetCell(6, 1)->IsDisabled());

    // Land Use, MODRAT DPA Zone and Runoff Coefficient show one table.
    for (int index : {12, 13, 17}) {
        ChooseCoverageType(page, index);
        EXPECT_EQ(Table(page).GetRowCount(), 12);
        EXPECT_EQ(Label(page, 10), "Land Use Options");
        EXPECT_EQ(Table(page).GetItemText(11, CDlgDispOptsMap::kValueColumn),
                  "Land Use Display Options");
    }
    ChooseCoverageType(page, kSoilTypeIndex);
    EXPECT_TRUE(Table(page).GetCell(10, 2)->IsReadOnly());
    EXPECT_EQ(Table(page).GetRowHeight(11), 20);
}

TEST_F(MapPage, EditsUnderOneTypeShowUnderAnotherAndTheArrowRowsShareOneFlag) {
    CDlgDispOptsMap page;
    ASSERT_TRUE(page.Create(nullptr));
    ChooseCoverageType(page, kGsshaIndex);
    ASSERT_EQ(Label(page, 15), "Wetland");
    ChooseStyle(page, 15, {0x0000FFu, 1, 6});
    EXPECT_EQ(page.Record().m_PolyLake.width, 6);
    EXPECT_EQ(page.Record().m_PolyLake.GetColor(), (zyl::Color4{255, 0, 0, 0}));

    ChooseCoverageType(page, kDrainageIndex);
    ASSERT_EQ(Label(page, 10), "Lake");
    EXPECT_EQ(Style(page, 10)->colour, 0x0000FFu);
    EXPECT_EQ(Style(page, 10)->second, 6);

    // Ticking "KV4 Stream Arrows" shows all three arrow rows ticked.
    ChooseCoverageType(page, kKv4Index);
    ASSERT_EQ(Label(page, 15), "KV4 Stream Arrows");
    const bool before = Ticked(page, 15);
    PressCell(page, 15, CDlgDispOptsMap::kSwitchColumn);
    EXPECT_EQ(page.Record().m_arcStreamArrows, !before);
    ChooseCoverageType(page, kStormDrainIndex);
    EXPECT_EQ(Label(page, 12), "Link Arrows");
    EXPECT_EQ(Ticked(page, 12), !before);
    // The storm drain "Links" row has no switch.
    EXPECT_EQ(Table(page).GetCell(11, CDlgDispOptsMap::kSwitchColumn)->GetData(), 0);
    ChooseCoverageType(page, kDrainageIndex);
    EXPECT_EQ(Ticked(page, 18), !before);
}

TEST_F(MapPage, OkAppliesTheCopyAndCancelLeavesTheProgramColour) {
    // The view whose settings the Display Options dialog shows.
    zyl::opengl::View view;
    yvd_test::SavedDisplayAttributes saved({&g_streamfeatureatt});
    g_streamfeatureatt.color = zyl::Color4{0, 0, 255, 7};
    for (const bool confirm : {false, true}) {
        zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) {
            auto &options = static_cast<CDlgDisplayOptions &>(dialog);
            auto &page = dynamic_cast<CDlgDispOptsMap &>(*options.PageArea(3023)->GetCurrentPage());
            ChooseCoverageType(page, kDrainageIndex);
            ASSERT_EQ(Label(page, 15), "Stream");
            ChooseStyle(page, 15, {0x00FF00u, 0, 2});
            ChooseCoverageType(page, kGsshaIndex);
            ChooseCoverageType(page, kDrainageIndex);
            EXPECT_EQ(Style(page, 15)->colour, 0x00FF00u);
            static_cast<QCheckBox *>(page.GetDlgItem(CDlgDispOptsMap::kLandUseLegendId))->click();
            if (confirm)
                dialog.accept();
        };
        dpOpenDisplayOptions(0);
        if (!confirm) {
            EXPECT_EQ(g_streamfeatureatt.color, (zyl::Color4{0, 0, 255, 7}));
            EXPECT_FALSE(g_landuselegend);
            EXPECT_FALSE(dpGetDisplayFlag(0));
        }
    }
    EXPECT_EQ(g_streamfeatureatt.color, (zyl::Color4{0, 255, 0, 0}));
    EXPECT_EQ(g_streamfeatureatt.u.line.width, 2);
    EXPECT_TRUE(g_landuselegend);
    EXPECT_TRUE(dpGetDisplayFlag(0));
}

TEST_F(MapPage, ButtonRowsOpenTheirDialogsOrSayThereIsNothingToSet) {
    CDlgDispOptsMap page;
    ASSERT_TRUE(page.Create(nullptr));
    std::vector<std::string> opened;
    zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) {
        opened.push_back(dialog.windowTitle().toStdString());
    };
    ChooseCoverageType(page, kSoilTypeIndex);
    PressCell(page, 11, CDlgDispOptsMap::kValueColumn);
    EXPECT_EQ(messages, std::vector<std::string>{"There are no soil group attributes to display"});
    EXPECT_TRUE(opened.empty());

    yvd_test::FillIdGrid(dmSoilTypeGrid(), {4});
    PressCell(page, 11, CDlgDispOptsMap::kValueColumn);
    ChooseCoverageType(page, kDrainageIndex);
    ASSERT_EQ(Label(page, 11), "Color Fill Polygons");
    PressCell(page, 11, CDlgDispOptsMap::kValueColumn);
    EXPECT_EQ(opened, (std::vector<std::string>{"Soil Type Display Options",
                                                "Drainage Basin Display Options"}));
    EXPECT_EQ(messages.size(), 1u);

    // Land uses in use but no land use table: nothing to display.
    yvd_test::FillIdGrid(dmLandUseGrid(), {2});
    ChooseCoverageType(page, kLandUseIndex);
    PressCell(page, 11, CDlgDispOptsMap::kValueColumn);
    EXPECT_EQ(messages.back(), "There are no land use attributes to display");
    EXPECT_EQ(opened.size(), 2u);
}

namespace {

// The chosen transparency is stored when its dialog ends with OK, before the
// page's own OK; Cancel keeps the old one.
TEST_F(MapPage, SetPolygonTransparencyStoresTheChosenPercentageAtOnce) {
    const int before = dpFeaturePolygonTransparency(25, true);
    CDlgDispOptsMap page;
    ASSERT_TRUE(page.Create(nullptr));
    auto *button = static_cast<QPushButton *>(page.GetDlgItem(CDlgDispOptsMap::kTransparencyId));
    for (const bool ok : {false, true}) {
        zyl::mfc::ModalDialogScript() = [ok](QDialog &shown) {
            EXPECT_EQ(shown.windowTitle(), "Set Feature Polygon Transparency");
            auto *slider = yvd_test::DialogItem<zyl::CSliderCtrlJUVL>(
                shown, zyl::CDlgArcGISTransparency::kSliderId);
            EXPECT_EQ(slider->value(), 25);
            slider->setValue(60);
            if (ok)
                yvd_test::PressOk(shown);
        };
        button->click();
        EXPECT_EQ(dpFeaturePolygonTransparency(0, false), ok ? 60 : 25) << ok;
    }
    dpFeaturePolygonTransparency(before, true);
}

} // namespace
