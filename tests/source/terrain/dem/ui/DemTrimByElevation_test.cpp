#include "source/terrain/dem/ui/DemTrimByElevation.h"

#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/general/gen_messages.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "support/PressOk.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(DemTrimByElevation, TheHighestElevationKeepsEveryActiveCellAndCancelKeepsAll) {
    std::vector<std::string> messages;
    auto saved = gnGetMessageHooks().showMessage;
    gnGetMessageHooks().showMessage = [&](int, const std::string &text) {
        messages.push_back(text);
    };
    dmTrimByElevation();
    EXPECT_EQ(messages, std::vector<std::string>{"There is no DEM."});
    gnGetMessageHooks().showMessage = saved;

    auto old = zyl::dem::AddDem(dem_edit_test::GridDem({". . .", "4 . .", "2 7 ."}), false);
    zyl::dem::SetActiveDem(old);
    std::string title;
    zyl::mfc::ModalDialogScript() = [&title](QDialog &dialog) {
        title = dialog.windowTitle().toStdString();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    dmTrimByElevation();
    EXPECT_EQ(title, "DEM Trim by Elevation");
    EXPECT_EQ(zyl::dem::DemCount(), 1u);

    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) { yvd_test::PressOk(dialog); };
    dmTrimByElevation();
    zyl::mfc::ModalDialogScript() = nullptr;
    const auto trimmed = zyl::dem::GetActiveDem();
    ASSERT_EQ(zyl::dem::DemCount(), 2u);
    EXPECT_EQ(trimmed->NumCols(), 2);
    EXPECT_EQ(trimmed->NumRows(), 2);
    EXPECT_EQ(trimmed->cells[0][1].elevation, 4);
    EXPECT_EQ(trimmed->cells[1][0].elevation, 7);
    EXPECT_FALSE(trimmed->cells[1][1].IsActive());
    for (const auto &dem : zyl::dem::GetAllDems()) {
        for (const auto &cell : dem->cells.Values())
            EXPECT_EQ(cell.flags & zyl::dem::kCellSelected, 0);
    }
    zyl::dem::DeleteAllDems();
}
