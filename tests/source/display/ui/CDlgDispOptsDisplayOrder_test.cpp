#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/ListBoxJUVL.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpDisplayOrder.h"
#include "source/display/ui/CDlgDispOptsDisplayOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class DisplayOrderPage : public ::testing::Test {
  protected:
    DisplayOrderPage() {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return 1;
        };
    }
    ~DisplayOrderPage() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        g_usedisporder = true;
        dpDisplayOrderNumbers().clear();
        dpDisplayOrderNames().clear();
        dpClearDisplayFlags();
    }

    template <class T> T *Item(CDlgDispOptsDisplayOrder &page, int id) {
        return dynamic_cast<T *>(page.GetDlgItem(id));
    }
    std::vector<std::string> Shown(CDlgDispOptsDisplayOrder &page) {
        std::vector<std::string> names;
        auto *list = Item<zyl::CListBoxJUVL>(page, CDlgDispOptsDisplayOrder::kOrderListId);
        for (int row = 0; row < list->count(); ++row)
            names.push_back(list->item(row)->text().toStdString());
        return names;
    }

    std::vector<std::string> messages;
};

} // namespace

TEST_F(DisplayOrderPage, MovesShowTheNewOrderAndRefusalsKeepIt) {
    dpResetDisplayOrder();
    CDlgDispOptsDisplayOrder page;
    ASSERT_TRUE(page.Create(nullptr));
    auto *list = Item<zyl::CListBoxJUVL>(page, CDlgDispOptsDisplayOrder::kOrderListId);
    EXPECT_EQ(list->currentRow(), 0);

    Item<zyl::CButtonJUVL>(page, CDlgDispOptsDisplayOrder::kMoveUpId)->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "You have selected the top of the list. Select an item below this selection");
    EXPECT_EQ(Shown(page), dpDisplayOrderNames());

    list->setCurrentRow(5);
    Item<zyl::CButtonJUVL>(page, CDlgDispOptsDisplayOrder::kMoveToTopId)->click();
    EXPECT_EQ(Shown(page).front(), "DEM Data");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(page.Record().m_displayorder.front(), 5);

    page.OnOK();
    EXPECT_TRUE(g_usedisporder);
    EXPECT_EQ(dpDisplayOrderNumbers(), (std::vector<std::int32_t>{5, 0, 1, 2, 3, 4}));
    EXPECT_TRUE(dpIsRebuildAll());
}

TEST_F(DisplayOrderPage, TheSwitchEmptiesTheListAndFillsTheDefaultWhenTurnedOn) {
    g_usedisporder = false;
    CDlgDispOptsDisplayOrder page;
    ASSERT_TRUE(page.Create(nullptr));
    auto *useOrder = Item<zyl::CToggleBoxJUVL>(page, CDlgDispOptsDisplayOrder::kUseOrderId);
    EXPECT_FALSE(useOrder->isChecked());
    EXPECT_TRUE(Shown(page).empty());
    EXPECT_FALSE(page.GetDlgItem(CDlgDispOptsDisplayOrder::kMoveDownId)->isEnabled());
    // Opening the page with the switch off resets the program's order.
    EXPECT_EQ(dpDisplayOrderNames().size(), 6u);

    useOrder->click();
    EXPECT_EQ(Shown(page), dpDisplayOrderNames());
    EXPECT_TRUE(page.GetDlgItem(CDlgDispOptsDisplayOrder::kMoveDownId)->isEnabled());
    useOrder->click();
    EXPECT_TRUE(Shown(page).empty());
    page.OnOK();
    EXPECT_FALSE(g_usedisporder);
}
