#include "source/terrain/dem/ui/DemMergePrompt.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(DemMergePrompt, CancelCreatesNothingAndOkMergesAtTheProposedSize) {
    yvd_test::ScratchProfile profile;
    auto dem = std::make_shared<zyl::dem::demrecord>(2, 2, 10, 0, 10, 0, 10, 10, "a", false);
    for (auto &cell : dem->cells.Values())
        cell.SetElevation(5);
    std::string title;
    zyl::mfc::ModalDialogScript() = [&title](QDialog &dialog) {
        title = dialog.windowTitle().toStdString();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    EXPECT_EQ(zyl::dmMergeDems({dem}, true), nullptr);
    EXPECT_EQ(title, "DEM Cell Size");
    EXPECT_EQ(zyl::dem::DemCount(), 0u);

    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) { yvd_test::PressOk(dialog); };
    const auto merged = zyl::dmMergeDems({dem}, true);
    zyl::mfc::ModalDialogScript() = nullptr;
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetDx(), 10);
    EXPECT_EQ(zyl::dem::GetActiveDem(), merged);
    EXPECT_EQ(zyl::dmMergeDems({}, true), nullptr);
    zyl::dem::DeleteAllDems();
}
