#include "source/Main/ui/ModelComboBox.h"

#include "shared/feature/coveragerec.h"
#include "shared/mfc/AppServices.h"
#include "shared/mfc/EGraphicsWindowRefreshPauser.h"
#include "shared/mfc/ResourceTables.h"
#include "shared/mfc/ResourceText.h"
#include "shared/rivmod/RivModRivSchematic.h"
#include "source/Hydrology/tiModelType.h"
#include "source/Main/FramePanes.h"
#include "source/Main/FrameSenders.h"
#include "source/Main/frameModules.h"
#include "source/Main/ui/ActionCmdUI.h"
#include "source/Main/ui/MainYVDFrame.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/trianglelist.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ModelRecordingFrame : public CMainYVDFrame {
  public:
    int LoadModuleMenu(int number) override {
        loaded.push_back(number);
        return CMainYVDFrame::LoadModuleMenu(number);
    }
    std::vector<int> loaded;
};

std::vector<std::string> Entries(const QComboBox &combo) {
    std::vector<std::string> names;
    for (int index = 0; index < combo.count(); ++index)
        names.push_back(combo.itemText(index).toStdString());
    return names;
}

class ModelComboBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::mfc::ProgramResources().Clear();
        ASSERT_EQ(zyl::mfc::LoadProgramResourceText(), "");
        tiSetModelType(0);
        frameSetMapModel(0);
        frameSetRiverModel(1, false);
        frame = std::make_unique<ModelRecordingFrame>();
        zyl::CMainFrame::SetMainFrame(frame.get());
        frame->CreateToolbars();
        combo = frame->Bars().ModelCombo();
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(frameSetCurrentModule(0), 0);
        zyl::EGraphicsWindowRefreshPauser::Hooks().postRefresh = [this] { ++redraws; };
        frameGetPaneServices().showProperties = [this](const void *item) {
            propertiesShown.push_back(item);
        };
    }
    void TearDown() override {
        feSetActiveCoverage(nullptr, false);
        seClearAllSelections();
        zyl::EGraphicsWindowRefreshPauser::Hooks().postRefresh = nullptr;
        frameGetPaneServices() = FramePaneServices();
        zyl::CMainFrame::SetMainFrame(nullptr);
        frame.reset();
        zyl::mfc::ProgramResources().Clear();
    }
    void ResetRecords() {
        frame->loaded.clear();
        redraws = 0;
        propertiesShown.clear();
    }
    // Whether the router's update of the combo box's command enables it.
    bool CommandEnabled() {
        QAction probe;
        probe.setEnabled(false);
        ActionCmdUI ui({&probe});
        frame->Router().Update(CModelComboBox::kCommand, ui);
        return probe.isEnabled();
    }

    std::unique_ptr<ModelRecordingFrame> frame;
    CModelComboBox *combo = nullptr;
    int redraws = 0;
    std::vector<const void *> propertiesShown;
};

TEST_F(ModelComboBoxTest, ListsTheModelsOfTheModelDrivenModulesOnly) {
    using Names = std::vector<std::string>;
    const struct {
        int module;
        Names names;
        int selected;
    } modules[] = {
        {2,
         {"None", "CE-QUAL-W2", "GSSHA", "Water Distribution", "Sanitary Sewer", "Storm Drain",
          "River Tools"},
         0},
        {3,
         {"HEC-1", "HEC-HMS", "TR-20", "TR-55", "NSS", "Rational", "MODRAT", "OC Rational",
          "OC Hydrograph", "HSPF", "SWMM"},
         1},
        {4, {"HEC-RAS", "SMPDBK", "SWMM", "SWMM Sanitary", "EPANET", "KV-9"}, 0},
        {1, {}, -1},
        {5, {}, -1},
        {6, {}, -1},
        {7, {}, -1},
        {0, {}, -1},
    };
    tiSetModelType(9);
    for (const auto &expected : modules) {
        ASSERT_EQ(frameSetCurrentModule(expected.module), expected.module);
        EXPECT_EQ(Entries(*combo), expected.names) << expected.module;
        EXPECT_EQ(combo->currentIndex(), expected.selected) << expected.module;
        EXPECT_EQ(combo->SelectedIndex(), expected.selected) << expected.module;
        const bool holds = !expected.names.empty();
        EXPECT_EQ(combo->isEnabled(), holds) << expected.module;
        EXPECT_EQ(CommandEnabled(), holds) << expected.module;
    }
    EXPECT_EQ(tiGetCurrentModelType(), 9) << "a listed model stays current";
}

TEST_F(ModelComboBoxTest, TheMapModuleSelectsTheActiveCoveragesModel) {
    zyl::coveragerec *coverage = feNewFeatureCoverage(nullptr, false, nullptr, false, "sd", 26);
    ASSERT_NE(coverage, nullptr);
    feSetActiveCoverage(coverage, false);
    frameSetCurrentModule(2);
    EXPECT_EQ(frameGetMapModel(), 3);
    EXPECT_EQ(combo->currentText().toStdString(), "Storm Drain");
    EXPECT_EQ(frame->GetMenuNumber(), 22);
}

TEST_F(ModelComboBoxTest, AnUnlistedModelGivesWayToTheFirstEntry) {
    frameSetRiverModel(7, false);
    frameSetCurrentModule(4);
    EXPECT_EQ(frameGetRiverModel(), 1);
    EXPECT_EQ(combo->currentText().toStdString(), "HEC-RAS");
    EXPECT_EQ(frame->GetMenuNumber(), 9);
    EXPECT_TRUE(combo->HoldsModels());
}

TEST_F(ModelComboBoxTest, ChoosingAModelAppliesItAndRedraws) {
    auto schematic = std::make_shared<RivModRivSchematic::EHydraulicSchematic>();
    rhSchematics().push_back(schematic);
    rhSetActiveSchematic(schematic.get(), false);
    frameSetCurrentModule(4);
    trianglerec triangle{};
    seToggleSelectedTriangle(&triangle, 0);
    ResetRecords();

    combo->SetCurSel(2);
    Q_EMIT combo->activated(2);
    EXPECT_EQ(frameGetRiverModel(), 3);
    EXPECT_EQ(schematic->model, 3);
    EXPECT_EQ(frame->loaded, std::vector<int>{8});
    EXPECT_EQ(seCountSelectedTriangles(), 0);
    // Once by clearing the selection, once by the model change.
    EXPECT_EQ(propertiesShown, (std::vector<const void *>{nullptr, nullptr}));
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(combo->SelectedIndex(), 2);

    // Reported again, the applied entry does nothing.
    ResetRecords();
    frame->OnCommand(CModelComboBox::kCommand);
    EXPECT_TRUE(frame->loaded.empty());
    EXPECT_EQ(redraws, 0);

    // The next refill keeps the choice.
    frameRequestModelCombo();
    EXPECT_EQ(combo->currentText().toStdString(), "SWMM");
    EXPECT_TRUE(frame->loaded.empty());
}

TEST_F(ModelComboBoxTest, MessageSelectsAnIndexAsTheUserWould) {
    frameSetCurrentModule(3);
    ResetRecords();
    frameRequestModelIndex(0);
    EXPECT_TRUE(frame->loaded.empty()) << "the index already selected";
    EXPECT_EQ(redraws, 0);

    for (const int outside : {-1, 11}) {
        frameRequestModelIndex(outside);
        EXPECT_EQ(combo->currentIndex(), 0) << outside;
        EXPECT_EQ(tiGetCurrentModelType(), 0) << outside;
    }

    frameRequestModelIndex(10);
    EXPECT_EQ(tiGetCurrentModelType(), 10);
    EXPECT_EQ(frame->loaded, std::vector<int>{4});
    EXPECT_EQ(propertiesShown.size(), 2U);
    EXPECT_EQ(redraws, 1);
}

TEST_F(ModelComboBoxTest, TheMapModelIsStoredInItsModule) {
    frameSetCurrentModule(2);
    ResetRecords();
    frameRequestModelIndex(1);
    EXPECT_EQ(frameGetMapModel(), 1);
    EXPECT_EQ(frame->loaded, std::vector<int>{11});
}

} // namespace
