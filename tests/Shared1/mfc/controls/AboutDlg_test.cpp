#include "Shared1/mfc/controls/AboutDlg.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/util/ProductVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutDlg, ShowsTheBuildDateInControl7) {
    zyl::CAboutDlg dialog;
    std::string shown;
    zyl::mfc::ModalDialogScript() = [&](QDialog &) {
        shown = zyl::mfc::GetWindowText(dialog.GetDlgItem(7));
    };
    dialog.DoModal();
    zyl::mfc::ModalDialogScript() = nullptr;
    EXPECT_EQ(shown, zyl::GetBuildDateString());
    int year = 0, month = 0, day = 0;
    zyl::ParseBuildDate(shown, year, month, day);
    EXPECT_GE(year, 2024);
    EXPECT_GE(month, 1);
    EXPECT_GE(day, 1);
}

} // namespace
