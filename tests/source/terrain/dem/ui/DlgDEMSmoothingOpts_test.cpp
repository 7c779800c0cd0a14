#include "source/terrain/dem/ui/DlgDEMSmoothingOpts.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/general/gen_messages.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/DemSmoothOptions.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/dem/ui/DemDialogItems.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using dem_test::Item;
using zyl::CDlgDEMSmoothingOpts;
using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

class DlgDEMSmoothingOptsTest : public ::testing::Test {
  protected:
    void SetUp() override { dmSmoothOptions() = {}; }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        dmSmoothOptions() = {};
    }
    bool Run() { return zyl::dmRunDemSmoothingOptions(size, iterations, store, ratio, change); }
    yvd_test::ScratchProfile profile;
    std::int32_t size = 0, iterations = 0;
    bool store = false;
    double ratio = 0, change = 0;
};

} // namespace

TEST_F(DlgDEMSmoothingOptsTest, FirstOpeningShowsTheDefaultsAndOkKeepsTheChoice) {
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "DEM Smoothing Options");
        EXPECT_TRUE(Item<QRadioButton>(dialog, CDlgDEMSmoothingOpts::IDC_3X3)->isChecked());
        EXPECT_EQ(Item<zyl::CEditJUVLInt>(dialog, CDlgDEMSmoothingOpts::IDC_ITERATIONS)->GetValue(),
                  1);
        EXPECT_EQ(
            Item<zyl::CEditJUVLFloat>(dialog, CDlgDEMSmoothingOpts::IDC_MAX_CHANGE)->GetValue(),
            0.5);
        EXPECT_EQ(Item<zyl::CEditJUVLFloat>(dialog, CDlgDEMSmoothingOpts::IDC_RATIO)->GetValue(),
                  0.25);
        EXPECT_TRUE(Item<QCheckBox>(dialog, CDlgDEMSmoothingOpts::IDC_STORE)->isChecked());
        QTest::mouseClick(GetDlgItem(&dialog, CDlgDEMSmoothingOpts::IDC_5X5), Qt::LeftButton);
        yvd_test::PressOk(dialog);
    };
    ASSERT_TRUE(Run());
    EXPECT_EQ(size, 5);
    EXPECT_EQ(iterations, 1);
    EXPECT_TRUE(store);
    EXPECT_EQ(ratio, 0.25);
    EXPECT_EQ(change, 0.5);
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_TRUE(Item<QRadioButton>(dialog, CDlgDEMSmoothingOpts::IDC_5X5)->isChecked());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    EXPECT_FALSE(Run());
}

TEST_F(DlgDEMSmoothingOptsTest, CancelKeepsTheOptions) {
    ModalDialogScript() = [](QDialog &dialog) {
        auto *store = Item<QCheckBox>(dialog, CDlgDEMSmoothingOpts::IDC_STORE);
        auto *fiveByFive = Item<QRadioButton>(dialog, CDlgDEMSmoothingOpts::IDC_5X5);
        store->click();
        fiveByFive->click();
        // The entries really changed, so only Cancel keeps them from the options.
        EXPECT_FALSE(store->isChecked());
        EXPECT_TRUE(fiveByFive->isChecked());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    size = 99;
    EXPECT_FALSE(Run());
    EXPECT_EQ(size, 99) << "outputs are left alone";
    EXPECT_EQ(dmSmoothOptions().filterSize, 3);
    EXPECT_EQ(dmSmoothOptions().storeCurrent, 1);
}

TEST_F(DlgDEMSmoothingOptsTest, SmoothCommandNeedsADemAndSmoothsTheActiveOne) {
    std::vector<std::string> messages;
    auto saved = gnGetMessageHooks().showMessage;
    gnGetMessageHooks().showMessage = [&](int, const std::string &text) {
        messages.push_back(text);
    };
    bool asked = false;
    ModalDialogScript() = [&asked](QDialog &dialog) {
        asked = true;
        yvd_test::PressOk(dialog);
    };
    zyl::dmRunSmoothCommand();
    EXPECT_FALSE(asked);
    EXPECT_EQ(messages, std::vector<std::string>{"There is no DEM."});

    auto dem = zyl::dem::AddDem(
        std::make_shared<zyl::dem::demrecord>(3, 3, 20, 0, 20, 0, 10, 10, "d", false), false);
    for (auto &cell : dem->cells.Values())
        cell.SetElevation(0);
    dem->cells[1][1].elevation = 10;
    zyl::dem::SetActiveDem(dem);
    zyl::dmRunSmoothCommand();
    EXPECT_TRUE(asked);
    EXPECT_FLOAT_EQ(dem->cells[1][1].elevation, 9.5f) << "limited by the maximum change 0.5";
    zyl::dem::DeleteAllDems();
    gnGetMessageHooks().showMessage = saved;
}
