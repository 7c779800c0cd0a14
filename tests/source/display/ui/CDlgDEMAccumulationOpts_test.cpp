#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/mfc/ui/ColorButton.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/ui/CDlgDEMAccumulationOpts.h"
#include "support/DialogScript.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class AccumulationDialog : public ::testing::Test {
  protected:
    ~AccumulationDialog() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        g_accumatt = colours;
        g_accumintervals = values;
        g_accumintervalcount = count;
        dpClearDisplayFlags();
    }
    // Runs the dialog, types the values and ends it with OK or Cancel.
    int Run(const std::array<double, 5> &typed, bool confirm) {
        zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) {
            for (int row = 0; row < 5; ++row)
                yvd_test::DialogItem<zyl::CEditJUVLFloat>(
                    dialog, CDlgDEMAccumulationOpts::kFirstValueId + row)
                    ->SetValue(typed[row], -1);
            yvd_test::DialogItem<zyl::CColorButton>(dialog, CDlgDEMAccumulationOpts::kFirstColourId)
                ->SetColor(0x000000FFu);
            if (confirm)
                dialog.accept();
            else
                dialog.reject();
        };
        CDlgDEMAccumulationOpts dialog;
        return dialog.DoModal();
    }

    std::array<zyl::displayattribute, 5> colours = g_accumatt;
    std::array<double, 5> values = g_accumintervals;
    int count = g_accumintervalcount;
};

TEST_F(AccumulationDialog, OkStoresTheRowsAsEnteredAndCountsTheNonZeroOnes) {
    EXPECT_EQ(Run({100, 500, 0, 0, 0}, true), zyl::mfc::IDOK);
    EXPECT_EQ(g_accumintervalcount, 2);
    EXPECT_EQ(g_accumintervals, (std::array<double, 5>{100, 500, 0, 0, 0}));
    EXPECT_EQ(g_accumatt[0].color.r, 255);
    EXPECT_TRUE(dpIsRebuildAll());

    EXPECT_EQ(Run({0, 0, 0, 0, 0}, true), zyl::mfc::IDOK);
    EXPECT_EQ(g_accumintervalcount, 0);
}

TEST_F(AccumulationDialog, CancelChangesNothing) {
    g_accumintervals = {1, 2, 3, 0, 0};
    g_accumintervalcount = 3;
    g_accumatt[0].color = zyl::Color4{};
    EXPECT_EQ(Run({100, 500, 0, 0, 0}, false), zyl::mfc::IDCANCEL);
    EXPECT_EQ(g_accumintervals, (std::array<double, 5>{1, 2, 3, 0, 0}));
    EXPECT_EQ(g_accumintervalcount, 3);
    EXPECT_EQ(g_accumatt[0].color, zyl::Color4{});
}

} // namespace
