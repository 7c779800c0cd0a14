#include "shared/datasets/ui/DlgGages.h"

#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/datasets/GageFile.h"
#include "shared/graphics/grReservedColors.h"
#include "source/display/dpFrameImage.h"

#include "support/CapturedMessages.h"
#include "support/TestFiles.h"

#include "../../../support/PressOk.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::CDlgGages;

class DlgGagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gaGages() = GageState{};
        gaCreateGage();
        gagerec *second = gaCreateGage();
        gaiCreateGageCurve(*second)->values = {1, 2};
    }
    void TearDown() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        gaGages() = GageState{};
    }

    static zyl::CSpreadSheetJUVL &Sheet(QDialog &dialog) {
        return *static_cast<zyl::CSpreadSheetJUVL *>(
            static_cast<CDlgGages &>(dialog).GetDlgItem(2387));
    }
    static void Click(QDialog &dialog, int id) {
        QTest::mouseClick(static_cast<CDlgGages &>(dialog).GetDlgItem(id), Qt::LeftButton);
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const gagerec &gage : gaGages().gages)
            names.push_back(gage.name);
        return names;
    }
};

} // namespace

TEST_F(DlgGagesTest, TheListIsEditedCreatedAndDeletedRowByRow) {
    CDlgGages dialog;
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        zyl::CSpreadSheetJUVL &sheet = Sheet(shown);
        ASSERT_EQ(sheet.GetRowCount(), 3);
        ASSERT_EQ(sheet.GetColumnCount(), 5);
        EXPECT_EQ(sheet.GetItemText(0, 1), "Gage Name");
        EXPECT_EQ(sheet.GetItemText(1, 1), "new gage2");
        EXPECT_EQ(sheet.GetItemText(1, 2), "4.000000");
        EXPECT_EQ(sheet.GetItemText(2, 4), "0.000000");
        EXPECT_EQ(sheet.GetItemBkColour(2, 0), grReservedColorRGB(3).ToColorRef());
        EXPECT_FALSE(static_cast<CDlgGages &>(shown).GetDlgItem(1042)->isEnabled());

        sheet.SetItemText(2, 1, "weir");
        sheet.SetItemText(2, 2, "7.5");
        Click(shown, 6);
        ASSERT_EQ(sheet.GetRowCount(), 4);
        EXPECT_EQ(sheet.GetItemText(1, 1), "new gage3");
        EXPECT_EQ(sheet.GetItemText(3, 1), "weir");
        EXPECT_EQ(sheet.GetItemText(3, 2), "7.500000");

        sheet.SetSelectedRange(2, 1, 2, 4);
        Click(shown, 7);
        ASSERT_EQ(sheet.GetRowCount(), 3);
        EXPECT_EQ(sheet.GetItemText(2, 1), "weir");
        // A selection over two rows deletes nothing.
        sheet.SetSelectedRange(1, 1, 2, 1);
        Click(shown, 7);
        EXPECT_EQ(sheet.GetRowCount(), 3);

        static_cast<zyl::CEditJUVLInt *>(static_cast<CDlgGages &>(shown).GetDlgItem(36))
            ->SetValue(25);
        Click(shown, 43);
        EXPECT_FALSE(static_cast<CDlgGages &>(shown).GetDlgItem(45)->isEnabled());
        yvd_test::PressOk(shown);
    };
    ASSERT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(Names(), (std::vector<std::string>{"new gage3", "weir"}));
    EXPECT_EQ(gaGages().gages.back().location.x, 7.5);
    EXPECT_EQ(gaGages().settings.size, 25);
    EXPECT_EQ(gaGetInterpolationMethod(), 0);
}

TEST_F(DlgGagesTest, CancelBringsBackTheGagesWithTheirCurves) {
    CDlgGages dialog;
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        Sheet(shown).SetItemText(1, 1, "renamed");
        Sheet(shown).SetSelectedRange(1, 1, 1, 1);
        Click(shown, 7);
        Click(shown, 6);
        shown.reject();
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDCANCEL);
    EXPECT_EQ(Names(), (std::vector<std::string>{"new gage2", "new gage1"}));
    ASSERT_EQ(gaGages().gages.front().curves.size(), 1u);
    EXPECT_EQ(gaGages().gages.front().curves.front().values, (std::vector<double>{1, 2}));
    EXPECT_EQ(gaGages().settings.size, 10);
}

TEST_F(DlgGagesTest, AnImportedFileFramesTheViewAndAFailedOneDoesNot) {
    yvd_test::ScratchFolder folder;
    const std::string gageFile = (folder.Path() / "two.gag").string();
    gaGages().gages.front().curves.front().times = {0, 60};
    ASSERT_TRUE(gaExportGageFile(gageFile));
    folder.Write("other.gag", "not a gage file\n");
    yvd_test::CapturedMessages messages;
    int framed = 0;
    dpFrameImageHook() = [&framed](int, int, int) { ++framed; };
    for (const char *chosen : {"two.gag", "other.gag"}) {
        zyl_filesystem::FileDialogFunctionSlot() = [&](const zyl_filesystem::FileDialogRequest &,
                                                       zyl_filesystem::FileDialogAnswer &answer) {
            answer.folder = folder.Path().string() + "/";
            answer.names = {chosen};
            return 1;
        };
        CDlgGages dialog;
        zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
            Click(shown, 16);
            shown.reject();
        };
        dialog.DoModal();
    }
    zyl_filesystem::FileDialogFunctionSlot() = zyl_filesystem::ShowQtFileDialog;
    dpFrameImageHook() = nullptr;
    EXPECT_EQ(framed, 1);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"This file is not a gage file"}));
}
