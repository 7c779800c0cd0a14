#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/ListBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/LsLandTables.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/ui/CDlgDisplayChoices.h"

#include "support/IdGridFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class DisplayChoiceDialogs : public ::testing::Test {
  protected:
    DisplayChoiceDialogs() {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return 1;
        };
        LsSoilTable()[3] = std::make_shared<LsSoilType>(LsSoilType{3, "Loam", 1});
        yvd_test::FillIdGrid(dmSoilTypeGrid(), {3, 7});
        dpCollectSoilTypeIds();
    }
    ~DisplayChoiceDialogs() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        zyl::mfc::ModalDialogScript() = nullptr;
        dmSoilTypeGrid() = ClassGrid();
        dmLandUseGrid() = ClassGrid();
        LsSoilTable().clear();
        LsLandTable().clear();
        dpSoilTypeMap().clear();
        dpLandUseMap().clear();
        tiTreeList().clear();
        dpClearDisplayFlags();
    }

    // Runs the soil dialog with the steps; OK when `confirm`.
    bool RunSoil(const std::function<void(CDlgDisplayChoices &)> &steps, bool confirm) {
        zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) {
            steps(static_cast<CDlgDisplayChoices &>(dialog));
            if (confirm)
                dialog.accept();
        };
        return dpRunSoilTypeDispOpts();
    }
    static std::vector<std::string> Listed(CDlgDisplayChoices &dialog) {
        std::vector<std::string> texts;
        for (int row = 0; row < dialog.List()->count(); ++row)
            texts.push_back(dialog.List()->item(row)->text().toStdString());
        return texts;
    }

    std::vector<std::string> messages;
};

} // namespace

TEST_F(DisplayChoiceDialogs, SoilDialogListsTheIdsInUseAndOkKeepsEveryEdit) {
    const zyl::displayattribute soil7Before = dpSoilTypeMap().at(7);
    EXPECT_TRUE(RunSoil(
        [](CDlgDisplayChoices &dialog) {
            EXPECT_EQ(Listed(dialog),
                      (std::vector<std::string>{"Soil ID 3: SCS Type B, Loam", "Soil ID 7"}));
            EXPECT_EQ(dialog.List()->currentRow(), 0);
            EXPECT_TRUE(dialog.DisplaySwitch()->isChecked());
            auto &button = dynamic_cast<zyl::CColorButtonPattern &>(*dialog.ColourButton());
            EXPECT_EQ(button.GetPattern(), 3);
            button.SetColor(0x00102030u);
            button.SetPattern(8);
            dialog.List()->setCurrentRow(1);
            EXPECT_EQ(button.GetPattern(), 7);
            button.SetColor(0x00405060u);
            dialog.DisplaySwitch()->click();
        },
        true));
    const zyl::displayattribute &soil3 = dpSoilTypeMap().at(3);
    EXPECT_EQ(soil3.color, (zyl::Color4{0x30, 0x20, 0x10, 255}));
    EXPECT_EQ(soil3.u.kind5.first, 8);
    const zyl::displayattribute &soil7 = dpSoilTypeMap().at(7);
    EXPECT_EQ(soil7.color, (zyl::Color4{0x60, 0x50, 0x40, 255}));
    EXPECT_FALSE(soil7.on);
    EXPECT_EQ(soil7.u.kind5.first, soil7Before.u.kind5.first);
    EXPECT_TRUE(dpGetDisplayFlag(90));
}

TEST_F(DisplayChoiceDialogs, CancelKeepsNoEdit) {
    const zyl::displayattribute soil3Before = dpSoilTypeMap().at(3);
    EXPECT_FALSE(RunSoil(
        [](CDlgDisplayChoices &dialog) {
            dialog.ColourButton()->SetColor(0x00102030u);
            dialog.DisplaySwitch()->click();
            dialog.List()->setCurrentRow(1);
        },
        false));
    EXPECT_EQ(dpSoilTypeMap().at(3).color, soil3Before.color);
    EXPECT_TRUE(dpSoilTypeMap().at(3).on);
    EXPECT_FALSE(dpGetDisplayFlag(90));
}

TEST_F(DisplayChoiceDialogs, UntickingTheSwitchAloneHidesTheSelectedSoil) {
    EXPECT_TRUE(RunSoil([](CDlgDisplayChoices &dialog) { dialog.DisplaySwitch()->click(); }, true));
    EXPECT_FALSE(dpSoilTypeMap().at(3).on);
    EXPECT_TRUE(dpSoilTypeMap().at(7).on);
}

TEST_F(DisplayChoiceDialogs, LandUseDialogSaysSoWhenNothingIsInUseAndEditsColourAndSwitch) {
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) { dialog.accept(); };
    EXPECT_TRUE(dpRunLandUseDispOpts());
    EXPECT_EQ(messages, std::vector<std::string>{"There are no land use attributes to set."});

    LsLandTable()[2] = std::make_shared<LsLandUse>(LsLandUse{2, "Urban", 0.0});
    yvd_test::FillIdGrid(dmLandUseGrid(), {2});
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) {
        auto &choices = static_cast<CDlgDisplayChoices &>(dialog);
        EXPECT_EQ(Listed(choices), std::vector<std::string>{"Landuse ID 2: Urban"});
        EXPECT_EQ(dynamic_cast<zyl::CColorButtonPattern *>(choices.ColourButton()), nullptr);
        EXPECT_EQ(choices.DisplaySwitch()->text().toStdString(), "Display landuse");
        choices.ColourButton()->SetColor(0x000000FFu);
        dialog.accept();
    };
    EXPECT_TRUE(dpRunLandUseDispOpts());
    EXPECT_EQ(dpLandUseMap().at(2).color, (zyl::Color4{255, 0, 0, 255}));
    EXPECT_TRUE(dpGetDisplayFlag(0));
}

TEST_F(DisplayChoiceDialogs, BasinDialogWithoutBasinsSaysSoAndOkChangesNothing) {
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) {
        auto &choices = static_cast<CDlgDisplayChoices &>(dialog);
        EXPECT_EQ(Listed(choices), std::vector<std::string>{"<NO DRAINAGE BASINS EXIST>"});
        EXPECT_FALSE(choices.List()->isEnabled());
        EXPECT_FALSE(choices.ColourButton()->isEnabled());
        EXPECT_EQ(choices.DisplaySwitch(), nullptr);
        dialog.accept();
    };
    dispopt::CDlgDrainageBasinDisplayOptions empty;
    EXPECT_EQ(empty.DoModal(), zyl::mfc::IDOK);
    EXPECT_FALSE(dpGetDisplayFlag(96));

    auto tree = std::make_shared<HydroTree>();
    auto outlet = std::make_shared<Terminus>();
    for (const char *name : {"North", "South"}) {
        outlet->basins.push_back(std::make_shared<DrainageUnit>());
        outlet->basins.back()->name = name;
    }
    tree->outlets.push_back(outlet);
    tiTreeList().push_back(tree);
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) {
        auto &choices = static_cast<CDlgDisplayChoices &>(dialog);
        EXPECT_EQ(Listed(choices), (std::vector<std::string>{"Basin North", "Basin South"}));
        choices.List()->setCurrentRow(1);
        auto &button = dynamic_cast<zyl::CColorButtonPattern &>(*choices.ColourButton());
        button.SetColor(0x0000FF00u);
        button.SetPattern(5);
        dialog.accept();
    };
    dispopt::CDlgDrainageBasinDisplayOptions dialog;
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(outlet->basins[1]->color, (zyl::Color4{0, 255, 0, 255}));
    EXPECT_EQ(outlet->basins[1]->pattern, 5);
    // Leaving the first entry stored its unchanged colour, now with 255 in its fourth byte.
    EXPECT_EQ(outlet->basins[0]->color, (zyl::Color4{0, 0, 0, 255}));
    EXPECT_EQ(outlet->basins[0]->pattern, 0);
    EXPECT_TRUE(dpGetDisplayFlag(96));
}
