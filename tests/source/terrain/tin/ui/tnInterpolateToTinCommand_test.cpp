#include "source/terrain/tin/ui/tnInterpolateToTinCommand.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/general/ui/DlgComboBox.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/PressOk.h"
#include "support/TinFixtures.h"

#include <QComboBox>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::ModalDialogScript;

TEST(InterpolateToTinCommand, OffersTheOtherTinsAndInterpolatesToThePickedOne) {
    yvd_test::CapturedMessages messages;
    TinList &list = tnTinList();
    tinrecord *first = tnNewTin(list, false, nullptr);
    tnSetTinName(first, "First");
    tinrecord *second = tnNewTin(list, false, nullptr);
    tnSetTinName(second, "Second");
    tinrecord *active = tnNewTin(list, false, nullptr);
    tnSetTinName(active, "Active");
    tnSetActiveTin(active, list);
    yvd_test::AddTinLattice(*active, 2, [](int i, int j) { return 1 + i + j; });
    const auto inFirst = yvd_test::AddTinVertices(*first, {{0.5, 0.5, 0}});
    const auto inSecond = yvd_test::AddTinVertices(*second, {{0.5, 0.5, 0}});

    QStringList offered;
    ModalDialogScript() = [&offered](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select a TIN");
        auto *choices =
            qobject_cast<QComboBox *>(zyl::mfc::GetDlgItem(&dialog, zyl::CDlgComboBox::IDC_LIST));
        ASSERT_NE(choices, nullptr);
        for (int i = 0; i < choices->count(); ++i)
            offered << choices->itemText(i);
        choices->setCurrentIndex(1);
        yvd_test::PressOk(dialog);
    };
    EXPECT_TRUE(tnInterpolateToTinCommand());
    // Newest first, without the active TIN.
    EXPECT_EQ(offered, (QStringList{"Second", "First"}));
    EXPECT_DOUBLE_EQ(inFirst[0]->z, 2);
    EXPECT_EQ(inSecond[0]->z, 0);

    ModalDialogScript() = [](QDialog &dialog) { dialog.reject(); };
    EXPECT_FALSE(tnInterpolateToTinCommand());
    ModalDialogScript() = nullptr;
    tnDeleteAllTins(list);
}

} // namespace
