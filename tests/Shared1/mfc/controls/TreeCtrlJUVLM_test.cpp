#include "Shared1/mfc/controls/TreeCtrlJUVLM.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/TreeItemDelegate.h"
#include "Shared1/mfc/controls/TreeNotify.h"
#include "support/ManualClock.h"
#include "support/TreeHost.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace zyl::treenotify;
using yvd_test::TreeHost;

// The mouse goes through the window, as the user's does, so the held
// buttons are known to the application while the tree decides on a drag.
class TreeCtrlJUVLMTest : public ::testing::Test {
  protected:
    TreeCtrlJUVLMTest() {
        auto *layout = new QVBoxLayout(&host);
        tree = new zyl::CTreeCtrlJUVLM;
        zyl::mfc::SetDlgCtrlID(tree, 40);
        layout->addWidget(tree);
        tree->SetClock(clock);
        tree->EnableMultiSelect(true);
        tree->EnableDragDrop(true);
        host.resize(240, 400);
    }
    // Top-level items with these texts.
    void Fill(std::initializer_list<const char *> texts) {
        for (const char *text : texts)
            items[text] = tree->InsertCheckItem(text, nullptr, nullptr, -1);
    }
    void Show() {
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    QPoint InWindow(QPoint viewportPoint) {
        return host.windowHandle()->mapFromGlobal(tree->viewport()->mapToGlobal(viewportPoint));
    }
    QPoint Label(const char *text) {
        return tree->GetItemPartRect(items.at(text), zyl::treehit::OnLabel).center();
    }
    // The lower part of an item's row: a drop there lands after the item.
    QPoint After(const char *text) {
        const QRect row = tree->visualItemRect(items.at(text));
        return QPoint(Label(text).x(), row.bottom() - 1);
    }
    void Click(const char *text, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, keys, InWindow(Label(text)));
    }
    void Press(QPoint at) {
        QTest::mousePress(host.windowHandle(), Qt::LeftButton, {}, InWindow(at));
    }
    void Move(QPoint at) { QTest::mouseMove(host.windowHandle(), InWindow(at)); }
    void Release(QPoint at) {
        QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, {}, InWindow(at));
    }
    // Presses on a selected item, drags to after another and lets go later.
    void DragTo(const char *from, QPoint to) {
        Press(Label(from));
        Move(to);
        clock.Advance(300);
        Move(to + QPoint(0, -1));
        Release(to + QPoint(0, -1));
    }
    void Select(std::initializer_list<const char *> texts) {
        bool first = true;
        for (const char *text : texts) {
            Click(text, first ? Qt::NoModifier : Qt::ControlModifier);
            first = false;
        }
    }
    std::vector<std::string> Selected() const {
        std::vector<QTreeWidgetItem *> selected;
        tree->GetSelectedItems(selected);
        std::vector<std::string> texts;
        for (QTreeWidgetItem *item : selected)
            texts.push_back(item->text(0).toStdString());
        return texts;
    }
    static std::vector<std::string> Texts(QTreeWidgetItem *parent) {
        std::vector<std::string> texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts.push_back(parent->child(i)->text(0).toStdString());
        return texts;
    }
    std::vector<std::string> TopTexts() const { return Texts(tree->invisibleRootItem()); }
    using Names = std::vector<std::string>;

    yvd_test::ManualClock clock;
    TreeHost host;
    zyl::CTreeCtrlJUVLM *tree;
    std::map<std::string, QTreeWidgetItem *> items;
};

TEST_F(TreeCtrlJUVLMTest, CtrlTogglesAndShiftExtendsFromTheKeptAnchor) {
    Fill({"a", "b", "c", "d", "e"});
    Show();
    Click("b");
    Click("d", Qt::ControlModifier);
    EXPECT_EQ(Selected(), (Names{"b", "d"}));
    EXPECT_EQ(tree->GetCaret(), items["d"]);
    Click("b", Qt::ControlModifier);
    EXPECT_EQ(Selected(), Names{"d"});
    EXPECT_EQ(tree->GetAnchor(), items["b"]);

    Click("e", Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (Names{"b", "c", "d", "e"}));
    EXPECT_EQ(tree->GetCaret(), items["e"]);
    Click("a", Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (Names{"a", "b"}));
    EXPECT_EQ(tree->GetAnchor(), items["b"]);
    EXPECT_EQ(host.records.back().message, SelChanged);
    EXPECT_EQ(host.records.back().item, items["a"]);
    // Qt's selection shows the tree's own.
    EXPECT_EQ(tree->selectedItems().size(), 2);
}

TEST_F(TreeCtrlJUVLMTest, APressWithoutMovingSelectsOneItemAndADragMovesThemAll) {
    Fill({"a", "b", "c", "d", "e"});
    host.Accept(MayDrop);
    host.Accept(MayMoveUnder);
    Show();
    Select({"b", "c", "d"});
    Press(Label("c"));
    Release(Label("c"));
    EXPECT_EQ(Selected(), Names{"c"});

    // One item drags with the single-item cursor.
    Press(Label("c"));
    Move(After("e"));
    EXPECT_TRUE(tree->IsDragging());
    EXPECT_EQ(tree->GetDragCursorKind(), 13);
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_FALSE(tree->IsDragging());
    EXPECT_FALSE(clock.HasTimers());
    Release(After("e"));
    EXPECT_EQ(TopTexts(), (Names{"a", "b", "c", "d", "e"}));

    Select({"b", "c", "d"});
    Press(Label("c"));
    Move(After("e"));
    EXPECT_EQ(tree->GetDragCursorKind(), 12);
    EXPECT_EQ(tree->GetDropTarget(), items["e"]);
    clock.Advance(300);
    Release(After("e"));
    EXPECT_EQ(TopTexts(), (Names{"a", "e", "b", "c", "d"}));
    EXPECT_EQ(Selected(), (Names{"b", "c", "d"}));
    EXPECT_EQ(host.Messages({ItemMoved}).size(), 3u);
    EXPECT_EQ(host.Messages({DropComplete}).size(), 3u);
}

TEST_F(TreeCtrlJUVLMTest, ASlowSecondClickEditsTheLabelAndADoubleClickDoesNot) {
    Fill({"a", "b"});
    tree->SetEditLabels(true);
    Show();
    const int doubleClickMs = QApplication::styleHints()->mouseDoubleClickInterval();
    Click("b");
    QTest::mouseDClick(host.windowHandle(), Qt::LeftButton, {}, InWindow(Label("b")));
    clock.Advance(doubleClickMs);
    EXPECT_EQ(tree->findChild<QLineEdit *>(), nullptr);
    EXPECT_EQ(host.records.back().message, ItemActivated);

    Click("b");
    clock.Advance(doubleClickMs - 1);
    EXPECT_EQ(tree->findChild<QLineEdit *>(), nullptr) << "not before the double-click time";
    clock.Advance(1);
    auto *editor = tree->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("bee");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(items["b"]->text(0).toStdString(), "bee");
    EXPECT_EQ(host.records.back().message, LabelEdited);
}

TEST_F(TreeCtrlJUVLMTest, CollapsingDropsTheHiddenItemsFromTheSelection) {
    Fill({"folder", "z"});
    items["x"] = tree->InsertCheckItem("x", nullptr, items["folder"], -1);
    items["y"] = tree->InsertCheckItem("y", nullptr, items["folder"], -1);
    Show();
    Select({"x", "y", "z"});
    EXPECT_EQ(tree->GetSelectedCount(), 3);
    tree->CollapseAll();
    EXPECT_EQ(Selected(), Names{"z"});
    tree->ExpandAll();
    EXPECT_EQ(Selected(), Names{"z"}) << "expanding gives nothing back";
}

TEST_F(TreeCtrlJUVLMTest, DroppedItemsKeepTheirOrderAndABranchHoldingTheTargetStays) {
    Fill({"p", "q", "r", "s", "t"});
    items["p1"] = tree->InsertCheckItem("p1", nullptr, items["p"], -1);
    host.Accept(MayDrop);
    host.Accept(MayMoveUnder);
    Show();
    Select({"q", "r", "s"});
    DragTo("r", After("t"));
    EXPECT_EQ(TopTexts(), (Names{"p", "t", "q", "r", "s"}));
    EXPECT_EQ(Selected(), (Names{"q", "r", "s"}));

    items = {{"p", tree->topLevelItem(0)}, {"p1", tree->topLevelItem(0)->child(0)},
             {"t", tree->topLevelItem(1)}, {"q", tree->topLevelItem(2)},
             {"r", tree->topLevelItem(3)}, {"s", tree->topLevelItem(4)}};
    Select({"p", "q", "s"});
    DragTo("q", After("p1"));
    EXPECT_EQ(TopTexts(), (Names{"p", "t", "r"}));
    EXPECT_EQ(Texts(tree->topLevelItem(0)), (Names{"p1", "q", "s"}));
}

TEST_F(TreeCtrlJUVLMTest, ARefusalMidDropLeavesTheRestInPlace) {
    Fill({"q", "r", "s", "t"});
    host.Accept(MayDrop);
    QTreeWidgetItem *r = items["r"];
    host.rules[MayMoveUnder] = [r](const zyl::TreeNotice &notice) {
        return notice.first == r ? 0L : 1L;
    };
    Show();
    Select({"q", "r", "s"});
    DragTo("q", After("t"));
    EXPECT_EQ(TopTexts(), (Names{"q", "r", "t", "s"}));
    EXPECT_EQ(Selected(), Names{"s"});
}

TEST_F(TreeCtrlJUVLMTest, ShiftDownWrapsToTheFirstItemAndUpStopsThere) {
    Fill({"a", "b", "c", "d", "e"});
    Show();
    Click("d");
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (Names{"d", "e"}));
    QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(tree->GetCaret(), items["a"]);
    EXPECT_EQ(Selected(), (Names{"a", "b", "c", "d"}));
    EXPECT_EQ(tree->GetAnchor(), items["d"]);
    EXPECT_EQ(host.records.back().message, KeyDown) << "the window still learns of the key";

    Click("a");
    QTest::keyClick(tree, Qt::Key_Up);
    EXPECT_EQ(tree->GetCaret(), items["a"]);
    EXPECT_EQ(Selected(), Names{"a"});
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(Selected(), Names{"b"});
    EXPECT_EQ(tree->GetAnchor(), items["b"]);
}

TEST_F(TreeCtrlJUVLMTest, ChecksAskTheParentBeforeTouchingAncestorsAndDescendants) {
    tree->SetCheckBoxes(true);
    QTreeWidgetItem *top = tree->InsertCheckItem("top", nullptr, nullptr, 0);
    QTreeWidgetItem *one = tree->InsertCheckItem("one", nullptr, top, 0);
    QTreeWidgetItem *two = tree->InsertCheckItem("two", nullptr, top, 0);
    Show();
    tree->ToggleCheck(one);
    EXPECT_EQ(tree->GetCheckValue(top), 2);

    host.Accept(SkipBranchCheck);
    tree->ToggleCheck(top);
    EXPECT_EQ(tree->GetCheckValue(top), 0);
    EXPECT_EQ(tree->GetCheckValue(one), 1) << "the parent kept the descendants";
    host.rules.erase(SkipBranchCheck);

    host.Accept(SkipParentCheck);
    tree->ToggleCheck(two);
    EXPECT_EQ(tree->GetCheckValue(top), 0) << "the parent kept the ancestors";
    host.rules.erase(SkipParentCheck);

    // A nonzero answer to 1528 means the item has no box: it loses it.
    host.rules[MayChangeCheck] = [two](const zyl::TreeNotice &notice) {
        return notice.item == two ? 1L : 0L;
    };
    EXPECT_FALSE(tree->SetCheckValue(two, 0));
    EXPECT_EQ(tree->GetCheckValue(two), -1);
}

} // namespace
