#include "Shared1/mfc/controls/ComboBoxJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "support/MouseOver.h"

#include <QAbstractItemView>
#include <gtest/gtest.h>

namespace {

TEST(ComboBoxJUVL, OpenListFitsTheLongestEntryButIsNeverNarrowerThanTheBox) {
    zyl::CComboBoxJUVL combo;
    combo.resize(150, combo.sizeHint().height());
    combo.show();
    EXPECT_EQ(combo.AddString("a"), 0);
    EXPECT_EQ(combo.InsertString(0, "b"), 0);
    EXPECT_EQ(combo.InsertString(-1, "c"), 2);
    EXPECT_EQ(combo.itemText(1).toStdString(), "a");
    EXPECT_EQ(combo.DropDownWidth(), 150);

    combo.AddString(std::string(80, 'W'));
    const int wide = combo.DropDownWidth();
    EXPECT_GT(wide, combo.fontMetrics().horizontalAdvance(QString(80, 'W')));
    combo.showPopup();
    EXPECT_EQ(combo.view()->minimumWidth(), wide);
    combo.hidePopup();
}

TEST(ComboBoxJUVL, ComboAndToggleBoxReportTheMouseOverThem) {
    yvd_test::HoverRecorder dialog;
    auto *combo = new zyl::CComboBoxJUVL(&dialog);
    auto *toggle = new zyl::CToggleBoxJUVL("Show", &dialog);
    zyl::mfc::SetDlgCtrlID(combo, 4);
    zyl::mfc::SetDlgCtrlID(toggle, 5);
    dialog.show();
    yvd_test::MoveMouseOver(combo);
    yvd_test::MoveMouseOver(toggle);
    EXPECT_EQ(dialog.hovered, (std::vector<int>{4, 5}));
    toggle->ShowControl(false);
    EXPECT_FALSE(toggle->isVisible());
}

} // namespace
