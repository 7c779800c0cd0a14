#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ListCtrlJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/TabDialogJUVL.h"
#include "Shared1/opengl/View.h"
#include "shared/view/vwViewTransform.h"
#include "source/Preferences/stZMagnificationPref.h"
#include "source/display/dpDisplayOptionsPages.h"
#include "source/display/ui/CDlgDisplayOptions.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class DisplayOptionsDialog : public ::testing::Test {
  protected:
    // The view whose settings the dialog shows.
    zyl::opengl::View view;

    ~DisplayOptionsDialog() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        dpShowExistingDataPagesOnly() = true;
        zyl::dem::DeleteAllDems();
        tnDeleteAllTins(tnTinList());
        vwSetAutoZMagnification(false);
        vwSetZMagnification(1.0);
    }

    // Opens the dialog and lets the check run on it as the user would see it.
    void Open(int startModule, const std::function<void(CDlgDisplayOptions &)> &check) {
        bool ran = false;
        zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) {
            ran = true;
            check(static_cast<CDlgDisplayOptions &>(dialog));
        };
        dpOpenDisplayOptions(startModule);
        EXPECT_TRUE(ran);
    }

    static std::vector<std::string> Entries(CDlgDisplayOptions &dialog) {
        auto *list =
            static_cast<zyl::CListCtrlJUVL *>(dialog.GetDlgItem(CDlgDisplayOptions::kPageListId));
        std::vector<std::string> texts;
        for (int row = 0; row < list->count(); ++row)
            texts.push_back(list->item(row)->text().toStdString());
        return texts;
    }
    static std::string Selected(CDlgDisplayOptions &dialog) {
        auto *list =
            static_cast<zyl::CListCtrlJUVL *>(dialog.GetDlgItem(CDlgDisplayOptions::kPageListId));
        const int row = list->GetFirstSelectedItem();
        return row < 0 ? "(none)" : list->item(row)->text().toStdString();
    }
    static std::vector<int> ShownAreas(CDlgDisplayOptions &dialog) {
        std::vector<int> shown;
        for (int id = CDlgDisplayOptions::kFirstPageAreaId;
             id <= CDlgDisplayOptions::kLastPageAreaId; ++id)
            if (dialog.PageArea(id)->isVisibleTo(&dialog))
                shown.push_back(id);
        return shown;
    }
};

} // namespace

TEST_F(DisplayOptionsDialog, WithoutDataFiveEntriesAndClearingTheCheckBoxListsAllTwelve) {
    Open(0, [](CDlgDisplayOptions &dialog) {
        EXPECT_EQ(Entries(dialog).size(), 5u);
        EXPECT_EQ(Selected(dialog), " Map Data");
        EXPECT_EQ(ShownAreas(dialog), std::vector<int>{3023});

        static_cast<zyl::CToggleBoxJUVL *>(
            dialog.GetDlgItem(CDlgDisplayOptions::kExistingDataOnlyId))
            ->click();
        EXPECT_EQ(Entries(dialog).size(), 12u);
        EXPECT_EQ(Selected(dialog), " DEM Data");
        EXPECT_EQ(ShownAreas(dialog), std::vector<int>{3016});

        // Choosing another entry shows its area alone.
        auto *list =
            static_cast<zyl::CListCtrlJUVL *>(dialog.GetDlgItem(CDlgDisplayOptions::kPageListId));
        list->SelectItem(4, true);
        EXPECT_EQ(ShownAreas(dialog), std::vector<int>{3021});
        dialog.accept();
    });
    // The choice outlives the dialog.
    EXPECT_FALSE(dpShowExistingDataPagesOnly());
}

TEST_F(DisplayOptionsDialog, AnActiveTinSelectsItsEntryAndAnActiveDemListsItsOwn) {
    ASSERT_NE(tnNewActiveTin(), nullptr);
    zyl::dem::SetActiveDem(zyl::dem::AddDem(
        std::make_shared<zyl::dem::demrecord>(2, 2, 1.0, 0.0, 1.0, 0.0, 1.0, 1.0, "dem", false),
        false));
    Open(1, [](CDlgDisplayOptions &dialog) {
        const std::vector<std::string> entries = Entries(dialog);
        EXPECT_EQ(entries.size(), 7u);
        EXPECT_EQ(entries[5], " TIN Data");
        EXPECT_EQ(entries[6], " DEM Data");
        EXPECT_EQ(Selected(dialog), " TIN Data");
        EXPECT_EQ(ShownAreas(dialog), std::vector<int>{CDlgDisplayOptions::kTinPageAreaId});
    });
}

TEST_F(DisplayOptionsDialog, AutoZMagDisablesTheEditAndOkHandsTheViewSettingsOn) {
    vwSetZMagnification(2.5);
    vwSetAutoZMagnification(true);
    Open(0, [](CDlgDisplayOptions &dialog) {
        auto *autoZMag =
            static_cast<zyl::CToggleBoxJUVL *>(dialog.GetDlgItem(CDlgDisplayOptions::kAutoZMagId));
        auto *edit = static_cast<zyl::CEditJUVLFloat *>(
            dialog.GetDlgItem(CDlgDisplayOptions::kZMagnificationId));
        EXPECT_TRUE(autoZMag->isChecked());
        EXPECT_FALSE(edit->isEnabled());
        EXPECT_DOUBLE_EQ(edit->GetValue(), 2.5);
        autoZMag->click();
        EXPECT_TRUE(edit->isEnabled());
        edit->SetValue(4.0, -1);
        dialog.accept();
    });
    EXPECT_DOUBLE_EQ(vwGetZMagnification(), 4.0);
    EXPECT_DOUBLE_EQ(stGetZMagnificationPref(), 4.0);
    EXPECT_FALSE(vwGetAutoZMagnification());
}

TEST_F(DisplayOptionsDialog, CancelKeepsTheViewSettings) {
    vwSetZMagnification(3.0);
    vwSetAutoZMagnification(false);
    Open(0, [](CDlgDisplayOptions &dialog) {
        static_cast<zyl::CEditJUVLFloat *>(dialog.GetDlgItem(CDlgDisplayOptions::kZMagnificationId))
            ->SetValue(9.0, -1);
        static_cast<zyl::CToggleBoxJUVL *>(dialog.GetDlgItem(CDlgDisplayOptions::kAutoZMagId))
            ->click();
        dialog.reject();
    });
    EXPECT_DOUBLE_EQ(vwGetZMagnification(), 3.0);
    EXPECT_FALSE(vwGetAutoZMagnification());
}
