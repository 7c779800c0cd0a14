#include "Shared1/latlon/ui/InstallProjectionDialogs.h"

#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/latlon/LaGetReprojection.h"
#include "Shared1/latlon/LaGridFiles.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/ui/LdCDlgCurrentProjection.h"
#include "Shared1/latlon/ui/LdCDlgProjection.h"
#include "Shared1/latlon/ui/LdCDlgSelectProjection.h"

#include "ProjectionDialogTest.h"
#include "support/CapturedMessages.h"
#include "support/PressOk.h"
#include "support/ProjectionRecords.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using yvd_test::ChooseEntry;
using yvd_test::Item;

constexpr int kSystems = 18350, kDatums = 18351, kZones = 18353;

class InstallProjectionDialogsTest : public yvd_test::ProjectionDialogTest {
  protected:
    void SetUp() override {
        ProjectionDialogTest::SetUp();
        zyl::InstallProjectionDialogs();
    }
    void TearDown() override {
        zyl::LaGetProjectionFileHooks() = {};
        zyl::LaGetGridFileHooks() = {};
        ProjectionDialogTest::TearDown();
    }

    static int SystemIndex(const std::string &a_name) {
        const auto &systems = GM_GetAvailableProjectionList();
        for (size_t i = 0; i < systems.size(); ++i)
            if (systems[i].mName == a_name)
                return int(i);
        return -1;
    }
};

TEST_F(InstallProjectionDialogsTest, GlobalFileUnderAChosenLocalDisplayAsksForAGlobalDisplay) {
    yvd_test::CapturedMessages warnings;
    yvd_test::ScratchFolder folder;
    zyl::csUTM().SaveProjectionFile((folder.Path() / "object.prj").string());
    zyl::LaCoordinateSystem local;
    local.SetLocal(GM_PRJ_UNIT_METERS);
    local.SetVertUnits(GM_PRJ_UNIT_US_FEET);
    LaGetLatlon().SetCurrentCoordSys(local);
    zyl::LaDisplayProjectionChosen = true;

    bool shown = false;
    zyl::mfc::ModalDialogScript() = [&shown](QDialog &a_dialog) {
        auto *dialog = dynamic_cast<zyl::LdCDlgCurrentProjection *>(&a_dialog);
        ASSERT_NE(nullptr, dialog);
        shown = true;
        zyl::LdCDlgProjection &page = dialog->Page();
        EXPECT_TRUE(page.IsGlobalSelected());
        EXPECT_FALSE(Item<QWidget>(page, 18301)->isEnabled());
        EXPECT_EQ(GM_PRJ_UTM, page.GetProjection().mProjSys);
        EXPECT_EQ(GM_PRJ_UNIT_US_FEET, page.SelectedVertUnits());
    };
    zyl::LaCoordinateSystem object;
    object.CheckCompatibleWithCurrent(false, (folder.Path() / "object.dat").string(), true);
    EXPECT_TRUE(shown);
    ASSERT_EQ(1u, warnings.shown.size());
    EXPECT_EQ(0u, warnings.shown[0].second.find("The global projection of the object"));
    // Cancelled: the file's system is current all the same.
    GmProjection current;
    zyl::LaLatlon::CurrentCoordSys().GetProjection(current);
    EXPECT_EQ(GM_PRJ_UTM, current.mProjSys);
    EXPECT_EQ(12, GmAttrValue(current, GM_ATTR_ZONE, 0));
}

TEST_F(InstallProjectionDialogsTest, ChooserOpensOnTheInitialRecordAndRefusesWhatCannotBeBuilt) {
    GmProjection statePlane;
    zyl::csSPCS().GetProjection(statePlane);
    zyl::mfc::ModalDialogScript() = [](QDialog &a_dialog) {
        auto &chooser = dynamic_cast<zyl::LdCDlgSelectProjection &>(a_dialog);
        EXPECT_EQ("NAD83", Item<QComboBox>(chooser, kDatums)->currentText().toStdString());
        EXPECT_NE(std::string::npos,
                  Item<QComboBox>(chooser, kZones)->currentText().toStdString().find("4302"));
        yvd_test::PressOk(chooser);
    };
    GmProjection chosen;
    ASSERT_EQ(0, GM_SelectProjectionEx(&chosen, &statePlane, nullptr, 1, 0));
    EXPECT_TRUE(yvd_test::Global(statePlane) == yvd_test::Global(chosen)) << chosen.mProjSys;

    const int utm = SystemIndex("UTM");
    const int epsg = SystemIndex("EPSG");
    zyl::mfc::ModalDialogScript() = [this, utm](QDialog &a_dialog) {
        ChooseEntry(a_dialog, kSystems, utm);
        ChooseEntry(a_dialog, kZones, 0);
        yvd_test::PressOk(a_dialog);
    };
    ASSERT_EQ(0, GM_SelectProjectionEx(&chosen, &statePlane, nullptr, 1, 0));
    EXPECT_EQ(GM_PRJ_UTM, chosen.mProjSys);
    EXPECT_EQ(GM_DATUM_NAD83, chosen.mDatum);
    EXPECT_EQ(GM_PRJ_UNIT_US_FEET, chosen.mUnit);
    EXPECT_TRUE(messages.empty());

    zyl::mfc::ModalDialogScript() = [this, epsg](QDialog &a_dialog) {
        ChooseEntry(a_dialog, kSystems, epsg);
        yvd_test::PressOk(a_dialog);
        EXPECT_TRUE(a_dialog.isVisible());
        EXPECT_EQ(1u, messages.size());
    };
    EXPECT_EQ(18, GM_SelectProjectionEx(&chosen, &statePlane, nullptr, 1, 0));
    EXPECT_EQ(GM_PRJ_NONE, chosen.mProjSys);
}

TEST_F(InstallProjectionDialogsTest, ChooserReachesASystemOnlyItsProjectionFileDescribes) {
    // The file chooser moves into the chosen folder.
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    std::string chosenFile = "custom_lambert.prj";
    zyl_filesystem::FileDialogFunctionSlot() =
        [&chosenFile](const zyl_filesystem::FileDialogRequest &,
                      zyl_filesystem::FileDialogAnswer &a_answer) {
            a_answer.folder = yvd_test::DataPath("latlon").string() + "/";
            a_answer.names = {chosenFile};
            return 1;
        };
    zyl::mfc::ModalDialogScript() = [this, &chosenFile](QDialog &a_dialog) {
        chosenFile = "no_such_file.prj";
        Item<QAbstractButton>(a_dialog, 18354)->click();
        EXPECT_EQ(1u, messages.size());
        chosenFile = "custom_lambert.prj";
        Item<QAbstractButton>(a_dialog, 18354)->click();
        EXPECT_EQ("Custom (WKT)", Item<QComboBox>(a_dialog, kSystems)->currentText().toStdString());
        yvd_test::PressOk(a_dialog);
    };
    GmProjection chosen;
    const GmProjection initial = LaGeographicWgs84Record();
    ASSERT_EQ(0, GM_SelectProjectionEx(&chosen, &initial, nullptr, 1, 0));
    zyl_filesystem::FileDialogFunctionSlot() = zyl_filesystem::ShowQtFileDialog;
    std::filesystem::current_path(workingFolder);
    EXPECT_EQ(GM_PRJ_WKT, chosen.mProjSys);
    EXPECT_EQ("Custom_Lambert_Texas, \nZone , \nNAD83, \nfeet",
              yvd_test::Global(chosen).DescriptionText());
}

TEST_F(InstallProjectionDialogsTest, MissingGridIsAskedForOnScreen) {
    yvd_test::ScratchFolder empty;
    zyl::LaSetGridFolder(empty.Path().string() + "/");
    answer = zyl::mfc::IDCANCEL;
    std::ifstream grid;
    EXPECT_FALSE(zyl::FindGridFile("vertconw.94", grid));
    EXPECT_EQ(1u, messages.size());
}

} // namespace

namespace {

TEST_F(InstallProjectionDialogsTest, ReprojectionQuestionsShowTheProjectOrTheObjectDialog) {
    for (const bool wholeProject : {true, false}) {
        std::string shown;
        zyl::mfc::ModalDialogScript() = [&shown](QDialog &a_dialog) {
            shown = a_dialog.metaObject()->className();
        };
        zyl::LaCoordinateSystem from = zyl::csGeo(), to;
        EXPECT_EQ(0, zyl::LaGetReprojection(0, 1, 0, 1, from, to, wholeProject, "Roads"));
        EXPECT_EQ(shown,
                  wholeProject ? "zyl::LdCDlgReprojectCurrent" : "zyl::LdCDlgReprojectObject");
    }
    zyl::LaReprojectionDialogSlot() = nullptr;
}

} // namespace
