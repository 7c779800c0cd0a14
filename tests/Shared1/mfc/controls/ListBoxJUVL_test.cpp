#include "Shared1/mfc/controls/ListBoxJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "support/MouseOver.h"

#include <gtest/gtest.h>

namespace {

TEST(ListBoxJUVL, SmallFontSwitchesOnceAndGivesTheOwnFontBack) {
    zyl::CListBoxJUVL list;
    QFont own = list.font();
    own.setPointSize(11);
    list.setFont(own);
    list.SetSmallFont(true);
    list.SetSmallFont(true);
    EXPECT_EQ(list.font().pixelSize(), 12);
    EXPECT_EQ(list.font().weight(), QFont::Light);
    list.SetSmallFont(false);
    EXPECT_EQ(list.font(), own);
    EXPECT_FALSE(list.IsSmallFont());
}

TEST(ListBoxJUVL, MouseOverIsReportedToTheDialog) {
    yvd_test::HoverRecorder dialog;
    auto *list = new zyl::CListBoxJUVL(&dialog);
    zyl::mfc::SetDlgCtrlID(list, 12);
    dialog.show();
    yvd_test::MoveMouseOver(list->viewport());
    EXPECT_EQ(dialog.hovered, std::vector<int>{12});
}

} // namespace
