#include "shared/datasets/ui/DlgImportExportDataset.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QRadioButton *Radio(QDialog &dialog, int id) {
    return qobject_cast<QRadioButton *>(zyl::mfc::GetDlgItem(&dialog, id));
}

} // namespace

TEST(DlgImportExportDataset, RemembersTheChoiceOfTheLastOk) {
    yvd_test::ScratchProfile profile;
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "File Formats");
        EXPECT_TRUE(Radio(dialog, 5)->isChecked());
        EXPECT_EQ(Radio(dialog, 6)->text(), "GRASS ASCII grid file");
        EXPECT_NE(zyl::mfc::GetDlgItem(&dialog, zyl::mfc::ID_HELP_BUTTON), nullptr);
        QTest::mouseClick(Radio(dialog, 7), Qt::LeftButton);
        yvd_test::PressOk(dialog);
    };
    int choice = -1;
    EXPECT_TRUE(fnRunImportExportDatasetDialog(choice));
    EXPECT_EQ(choice, 2);

    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_TRUE(Radio(dialog, 7)->isChecked());
        QTest::mouseClick(Radio(dialog, 6), Qt::LeftButton);
        dialog.reject();
    };
    EXPECT_FALSE(fnRunImportExportDatasetDialog(choice));
    EXPECT_EQ(choice, 2);
    zyl::mfc::ModalDialogScript() = nullptr;
}
