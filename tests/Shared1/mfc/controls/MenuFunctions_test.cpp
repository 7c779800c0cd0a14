#include "Shared1/mfc/controls/MenuFunctions.h"

#include "shared/mfc/ResourceTables.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::MenuItem;

// The texts of a level, "-" for separators.
QStringList Texts(QWidget *menu) {
    QStringList texts;
    for (QAction *item : menu->actions())
        texts << (item->isSeparator() ? QString("-") : item->text());
    return texts;
}

// Popups A (holding B) and C.
class MenuFunctions : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildMenuFromResource(
            &bar,
            {{"A", 0, {{"a1", 101, {}}, {"B", 0, {{"b1", 201, {}}, {"b2", 202, {}}}}}},
             {"C", 0, {{"c1", 301, {}}}}},
            nullptr);
    }
    QMenuBar bar;
};

TEST_F(MenuFunctions, PopupsAreNumberedDepthFirst) {
    QWidget *parent = nullptr;
    int position = -1;
    const char *names[] = {"A", "B", "C"};
    for (int number = 0; number < 3; ++number) {
        QMenu *popup = FindPopupMenu(&bar, number, &parent, &position);
        ASSERT_NE(popup, nullptr) << number;
        EXPECT_EQ(popup->title(), names[number]);
    }
    EXPECT_EQ(FindPopupMenu(&bar, 3, &parent, &position), nullptr);
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(position, -1);
}

TEST_F(MenuFunctions, CommandsAreFoundByIdAndByPosition) {
    int id = 202, popup = 0, position = 0;
    EXPECT_TRUE(FindMenuCommand(id, popup, position, true, &bar));
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(position, 1);
    id = 999;
    EXPECT_FALSE(FindMenuCommand(id, popup, position, true, &bar));
    EXPECT_EQ(popup, -1);

    popup = 1;
    position = 0;
    EXPECT_TRUE(FindMenuCommand(id, popup, position, false, &bar));
    EXPECT_EQ(id, 201);
    position = 2;
    EXPECT_FALSE(FindMenuCommand(id, popup, position, false, &bar));
    EXPECT_EQ(id, -1);
}

TEST_F(MenuFunctions, InsertAndRemoveByPosition) {
    EXPECT_EQ(InsertMenuCommand(2, 99, "c2", 302, &bar), 302);
    EXPECT_EQ(InsertMenuCommand(2, 0, "-", 0, &bar), 0);
    EXPECT_EQ(Texts(FindPopupMenu(&bar, 2, nullptr, nullptr)), QStringList({"-", "c1", "c2"}));
    EXPECT_EQ(InsertMenuCommand(7, 0, "x", 5, &bar), 0);
    EXPECT_TRUE(RemoveMenuEntry(2, 0, &bar));
    EXPECT_TRUE(RemoveMenuEntry(1, -1, &bar));
    EXPECT_EQ(Texts(FindPopupMenu(&bar, 0, nullptr, nullptr)), QStringList({"a1"}));
    EXPECT_FALSE(RemoveMenuEntry(5, 0, &bar));
}

TEST(MenuCommandRemoval, SeparatorsNeitherDoubleNorLeadNorTrail) {
    const struct {
        int removed;
        QStringList left;
    } cases[] = {{2, {"1", "-", "3"}},
                 {1, {"2", "-", "3"}},
                 {3, {"1", "-", "2"}},
                 {9, {"1", "-", "2", "-", "3"}}};
    for (const auto &c : cases) {
        QMenu bar;
        BuildMenuFromResource(
            &bar, {{"P", 0, {{"1", 1, {}}, {"", 0, {}}, {"2", 2, {}}, {"", 0, {}}, {"3", 3, {}}}}},
            nullptr);
        RemoveMenuCommands(&bar, {c.removed});
        EXPECT_EQ(Texts(FindPopupMenu(&bar, 0, nullptr, nullptr)), c.left) << c.removed;
    }
}

class PopupMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::mfc::ProgramResources().SetMenu(
            "#477", {{"Bars", 0, {{"Modules", 11, {}}, {"Macros", 12, {}}, {"Units", 13, {}}}}});
        owner.setGeometry(100, 200, 300, 200);
        PopupTrackSeam() = [this](QMenu &popup, QPoint at) {
            shownAt = at;
            shown = Texts(&popup);
            for (QAction *item : popup.actions())
                if (!item->isEnabled())
                    disabled << item->text();
            return choose < 0 ? nullptr : popup.actions().value(choose);
        };
    }
    void TearDown() override {
        PopupTrackSeam() = nullptr;
        zyl::mfc::ProgramResources().Clear();
    }
    QWidget owner;
    int choose = -1;
    QPoint shownAt;
    QStringList shown, disabled;
};

TEST_F(PopupMenus, ReturnsTheChosenCommandWithoutRunningIt) {
    int ran = 0;
    const auto run = [&ran](int command) { ran = command; };
    choose = 1;
    EXPECT_EQ(ShowPopupMenu(477, &owner, 40, 50, true, {}, nullptr, run), 12);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(shownAt, QPoint(40, 50));
    choose = -1;
    EXPECT_EQ(ShowPopupMenu(477, &owner, 40, 50, true, {}, nullptr, run), 0);
    choose = 0;
    EXPECT_NE(ShowPopupMenu(477, &owner, 40, 50, false, {}, nullptr, run), 0);
    EXPECT_EQ(ran, 11);
}

TEST_F(PopupMenus, OpensInsideTheOwnerWithoutRemovedCommandsAndWithItsRules) {
    const auto rule = [](int command, QAction &item) { item.setEnabled(command != 13); };
    ShowPopupMenu(477, &owner, -1, -1, true, {12}, rule, nullptr);
    EXPECT_EQ(shownAt, owner.mapToGlobal(QPoint(10, 5)));
    EXPECT_EQ(shown, QStringList({"Modules", "Units"}));
    EXPECT_EQ(disabled, QStringList({"Units"}));
}

} // namespace
