#include "Shared1/mfc/controls/TreeCtrlJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/TreeItemDelegate.h"
#include "Shared1/mfc/controls/TreeNotify.h"
#include "support/ManualClock.h"
#include "support/TreeHost.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace zyl::treenotify;
using yvd_test::TreeHost;

class TreeCtrlJUVLTest : public ::testing::Test {
  protected:
    TreeCtrlJUVLTest() {
        auto *layout = new QVBoxLayout(&host);
        tree = new zyl::CTreeCtrlJUVL;
        zyl::mfc::SetDlgCtrlID(tree, 40);
        layout->addWidget(tree);
        tree->SetClock(clock);
        tree->SetCheckBoxes(true);
        tree->EnableDragDrop(true);
        host.resize(240, 400);
    }
    void Show() {
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    static std::vector<std::string> Texts(QTreeWidgetItem *parent) {
        std::vector<std::string> texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts.push_back(parent->child(i)->text(0).toStdString());
        return texts;
    }
    QPoint Part(QTreeWidgetItem *item, unsigned part) {
        return tree->GetItemPartRect(item, part).center();
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(tree->viewport(), button, {}, at);
    }
    void Move(QPoint at) { QTest::mouseMove(tree->viewport(), at); }
    void Release(QPoint at) { QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at); }
    // Presses on one item's label and drags to another's, holding the button
    // for heldMs before letting go.
    void DragLabel(QTreeWidgetItem *from, QTreeWidgetItem *to, int heldMs) {
        Press(Part(from, zyl::treehit::OnLabel));
        Move(Part(to, zyl::treehit::OnLabel));
        clock.Advance(heldMs);
        Release(Part(to, zyl::treehit::OnLabel));
    }
    void Accept(int message) { host.Accept(message); }

    // The clock outlives the tree.
    yvd_test::ManualClock clock;
    TreeHost host;
    zyl::CTreeCtrlJUVL *tree;
};

TEST_F(TreeCtrlJUVLTest, ABoxSetsItsBranchAndTheAncestorsFollowWithoutBoxlessChildren) {
    QTreeWidgetItem *root = tree->InsertCheckItem("root", nullptr, nullptr, 0);
    QTreeWidgetItem *parent = tree->InsertCheckItem("parent", nullptr, root, 0);
    QTreeWidgetItem *a = tree->InsertCheckItem("a", nullptr, parent, 0);
    QTreeWidgetItem *plain = tree->InsertCheckItem("plain", nullptr, parent, -1);
    QTreeWidgetItem *c = tree->InsertCheckItem("c", nullptr, parent, 0);
    QTreeWidgetItem *other = tree->InsertCheckItem("other", nullptr, root, 1);
    // The owner keeps the item without a box without one.
    host.rules[MayChangeCheck] = [plain](const zyl::TreeNotice &notice) {
        return notice.item == plain ? 1L : 0L;
    };
    Show();
    tree->SelectItem(other);
    host.records.clear();

    Press(Part(parent, zyl::treehit::OnStateIcon));
    EXPECT_EQ(tree->GetCheckValue(a), 1);
    EXPECT_EQ(tree->GetCheckValue(c), 1);
    EXPECT_EQ(tree->GetCheckValue(plain), -1);
    EXPECT_EQ(tree->GetCheckValue(parent), 1);
    EXPECT_EQ(tree->GetCheckValue(root), 1);
    EXPECT_EQ(tree->GetSelectedItem(), other) << "a box click never selects";
    EXPECT_EQ(host.records.back().message, CheckToggled);
    EXPECT_EQ(host.records.back().item, parent);

    Press(Part(a, zyl::treehit::OnStateIcon));
    EXPECT_EQ(tree->GetCheckValue(a), 0);
    EXPECT_EQ(tree->GetCheckValue(parent), 2);
    EXPECT_EQ(tree->GetCheckValue(root), 2);

    // The partly checked parent unchecks its whole branch.
    Press(Part(parent, zyl::treehit::OnStateIcon));
    EXPECT_EQ(tree->GetCheckValue(parent), 0);
    EXPECT_EQ(tree->GetCheckValue(a), 0);
    EXPECT_EQ(tree->GetCheckValue(c), 0);
    EXPECT_EQ(tree->GetCheckValue(root), 2) << "other is still checked";
    Press(Part(other, zyl::treehit::OnStateIcon));
    EXPECT_EQ(tree->GetCheckValue(root), 0);

    // A deleted checked child makes the parent recount; a refused change stays.
    tree->SetCheckValue(c, 1);
    tree->UpdateParentCheck(c, nullptr);
    EXPECT_EQ(tree->GetCheckValue(parent), 2);
    tree->RemoveItem(a, false);
    EXPECT_EQ(tree->GetCheckValue(parent), 1);
    EXPECT_FALSE(tree->SetCheckValue(plain, 1));
}

TEST_F(TreeCtrlJUVLTest, ADroppedBranchMovesWithItsChecksAndAQuickClickNeverMoves) {
    QTreeWidgetItem *first = tree->InsertCheckItem("first", nullptr, nullptr, 1);
    QTreeWidgetItem *child = tree->InsertCheckItem("child", nullptr, first, 1);
    tree->InsertCheckItem("grandchild", nullptr, child, 1);
    QTreeWidgetItem *second = tree->InsertCheckItem("second", nullptr, nullptr, 0);
    QTreeWidgetItem *third = tree->InsertCheckItem("third", nullptr, nullptr, 0);
    Accept(MayDrop);
    Accept(MayMoveUnder);
    Show();

    DragLabel(child, third, 150);
    EXPECT_EQ(Texts(tree->invisibleRootItem()),
              (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(first->childCount(), 1) << "released 200 ms or less after the press";
    EXPECT_FALSE(tree->IsDragging());
    EXPECT_FALSE(clock.HasTimers());

    host.records.clear();
    DragLabel(child, second, 250);
    EXPECT_EQ(Texts(tree->invisibleRootItem()),
              (std::vector<std::string>{"first", "second", "child", "third"}));
    QTreeWidgetItem *moved = tree->topLevelItem(2);
    EXPECT_EQ(Texts(moved), std::vector<std::string>{"grandchild"});
    EXPECT_EQ(tree->GetCheckValue(moved), 1);
    EXPECT_EQ(tree->GetCheckValue(moved->child(0)), 1);
    EXPECT_EQ(first->childCount(), 0);
    EXPECT_EQ(tree->GetSelectedItem(), moved);
    EXPECT_EQ(host.Messages({DropAsChild, MayMoveUnder, ItemCopied, ItemMoved, ItemDropped}),
              (std::vector<int>{DropAsChild, MayMoveUnder, ItemCopied, ItemCopied, ItemMoved,
                                ItemDropped}));

    // Asked to drop as a child, the branch becomes the target's first child.
    Accept(DropAsChild);
    DragLabel(moved, third, 250);
    ASSERT_EQ(third->childCount(), 1);
    EXPECT_EQ(third->child(0)->text(0).toStdString(), "child");
    EXPECT_TRUE(third->isExpanded());
}

TEST_F(TreeCtrlJUVLTest, RefusedOrSelfContainedDropsChangeNothing) {
    QTreeWidgetItem *top = tree->InsertItem("top", nullptr, nullptr);
    QTreeWidgetItem *inner = tree->InsertItem("inner", nullptr, top);
    QTreeWidgetItem *leaf = tree->InsertItem("leaf", nullptr, inner);
    QTreeWidgetItem *next = tree->InsertItem("next", nullptr, nullptr);
    Accept(MayDrop);
    Accept(MayMoveUnder);
    Show();

    DragLabel(top, leaf, 300);
    DragLabel(inner, inner, 300);
    EXPECT_EQ(Texts(tree->invisibleRootItem()), (std::vector<std::string>{"top", "next"}));
    EXPECT_EQ(Texts(inner), std::vector<std::string>{"leaf"});
    EXPECT_TRUE(host.Messages({MayMoveUnder}).empty());

    host.rules.erase(MayMoveUnder);
    DragLabel(leaf, next, 300);
    EXPECT_EQ(Texts(inner), std::vector<std::string>{"leaf"}) << "the parent refused the move";

    // A refused target shows the no-drop cursor and no insertion mark.
    host.rules[MayDrop] = [](const zyl::TreeNotice &) { return 0L; };
    Press(Part(leaf, zyl::treehit::OnLabel));
    Move(Part(next, zyl::treehit::OnLabel));
    EXPECT_TRUE(tree->IsDragging());
    EXPECT_EQ(tree->GetInsertMark(), nullptr);
    EXPECT_EQ(tree->viewport()->cursor().shape(), Qt::ForbiddenCursor);
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_FALSE(tree->IsDragging());
    EXPECT_FALSE(clock.HasTimers());
    Release(Part(next, zyl::treehit::OnLabel));
    EXPECT_EQ(Texts(inner), std::vector<std::string>{"leaf"});
}

TEST_F(TreeCtrlJUVLTest, DraggingAboveTheTreeScrollsFasterTheFurtherTheCursorIs) {
    for (int i = 0; i < 80; ++i)
        tree->InsertItem("item " + std::to_string(i), nullptr, nullptr);
    Accept(MayDrop);
    Show();
    QScrollBar *bar = tree->verticalScrollBar();
    bar->setValue(40);
    QTreeWidgetItem *top = tree->topLevelItem(40);
    Press(Part(top, zyl::treehit::OnLabel));
    Move(Part(top, zyl::treehit::OnLabel) + QPoint(0, 20));
    ASSERT_TRUE(tree->IsDragging());

    // 50 pixels above the top: d = 3, a line every third tick.
    Move(QPoint(20, -50));
    clock.Advance(75 * 2);
    EXPECT_EQ(bar->value(), 40);
    clock.Advance(75);
    EXPECT_EQ(bar->value(), 39);
    EXPECT_EQ(tree->GetDropTarget(), top) << "the first visible item before the scroll";
    clock.Advance(75 * 3);
    EXPECT_EQ(bar->value(), 38);

    // 110 pixels above: every tick.
    Move(QPoint(20, -110));
    clock.Advance(75 * 4);
    EXPECT_EQ(bar->value(), 34);

    // Far to the side nothing scrolls.
    Move(QPoint(tree->viewport()->width() + 40, -110));
    clock.Advance(75 * 4);
    EXPECT_EQ(bar->value(), 34);

    // Below the bottom the tree scrolls down.
    Move(QPoint(20, tree->viewport()->height() + 120));
    clock.Advance(75 * 2);
    EXPECT_EQ(bar->value(), 36);
    QTest::keyClick(tree, Qt::Key_Escape);
    Release(QPoint(20, 20));
}

TEST_F(TreeCtrlJUVLTest, RightClicksTellTheParentWithTheItemOrNone) {
    QTreeWidgetItem *a = tree->InsertItem("a", nullptr, nullptr);
    QTreeWidgetItem *b = tree->InsertItem("b", nullptr, nullptr);
    Show();
    tree->SelectItem(a);
    host.records.clear();

    const QPoint empty(30, tree->viewport()->height() - 5);
    Press(empty, Qt::RightButton);
    ASSERT_EQ(host.records.size(), 1u);
    EXPECT_EQ(host.records[0].message, RightClick);
    EXPECT_EQ(host.records[0].item, nullptr);
    EXPECT_EQ(host.records[0].screenPos, tree->viewport()->mapToGlobal(empty));
    EXPECT_EQ(tree->GetSelectedItem(), a);

    Press(Part(b, zyl::treehit::OnLabel), Qt::RightButton);
    EXPECT_EQ(host.records.back().message, RightClick);
    EXPECT_EQ(host.records.back().item, b);
    EXPECT_EQ(tree->GetSelectedItem(), b);
    EXPECT_EQ(tree->GetPreviousSelection(), a);
}

TEST_F(TreeCtrlJUVLTest, SelectionDoubleClickAndExpansionReachTheParentAndTheSignals) {
    QTreeWidgetItem *folder = tree->InsertItem("folder", nullptr, nullptr);
    QTreeWidgetItem *leaf = tree->InsertItem("leaf", nullptr, folder);
    Show();
    std::vector<QTreeWidgetItem *> selected, activated;
    QObject::connect(tree, &zyl::CTreeCtrlJUVL::SelectionNotified,
                     [&](QTreeWidgetItem *node) { selected.push_back(node); });
    QObject::connect(tree, &zyl::CTreeCtrlJUVL::LeafDoubleClicked,
                     [&](QTreeWidgetItem *node) { activated.push_back(node); });
    host.records.clear();

    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, Part(leaf, zyl::treehit::OnLabel));
    EXPECT_EQ(selected, std::vector<QTreeWidgetItem *>{leaf});
    EXPECT_EQ(host.Messages({SelChanging, SelChanged}),
              (std::vector<int>{SelChanging, SelChanged}));
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, Part(leaf, zyl::treehit::OnLabel));
    EXPECT_EQ(activated, std::vector<QTreeWidgetItem *>{leaf});
    EXPECT_EQ(host.records.back().message, ItemActivated);

    // The expand button collapses the folder and takes the hidden selection.
    const QRect row = tree->visualItemRect(folder);
    Press(QPoint(row.left() - tree->indentation() / 2, row.center().y()));
    EXPECT_FALSE(folder->isExpanded());
    EXPECT_EQ(tree->GetSelectedItem(), nullptr);
    ASSERT_GE(host.records.size(), 2u);
    EXPECT_EQ(host.records.end()[-2].message, SelChanged);
    EXPECT_EQ(host.records.end()[-2].item, nullptr);
    EXPECT_EQ(host.records.back().message, ItemExpanded);
    EXPECT_EQ(host.records.back().item, folder);
}

TEST_F(TreeCtrlJUVLTest, DeleteAndLabelEditsGoThroughTheParent) {
    QTreeWidgetItem *a = tree->InsertItem("a", nullptr, nullptr);
    QTreeWidgetItem *b = tree->InsertItem("b", nullptr, nullptr);
    tree->InsertItem("b1", nullptr, b);
    QTreeWidgetItem *c = tree->InsertItem("c", nullptr, nullptr);
    tree->SetRememberedItem(b);
    host.rules[DeleteItem] = [this](const zyl::TreeNotice &notice) {
        tree->RemoveItem(notice.item, false);
        return 1L;
    };
    Show();
    tree->SelectItem(b);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Delete);
    EXPECT_EQ(Texts(tree->invisibleRootItem()), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(tree->GetSelectedItem(), c) << "the next visible item outside the deleted branch";
    EXPECT_EQ(tree->GetRememberedItem(), nullptr);

    host.rules[BeginLabelEdit] = [a](const zyl::TreeNotice &notice) {
        return notice.item == a ? 1L : 0L;
    };
    tree->SelectItem(a);
    QTest::keyClick(tree, Qt::Key_F2);
    EXPECT_EQ(tree->findChild<QLineEdit *>(), nullptr) << "the parent forbade it";

    tree->SelectItem(c);
    QTest::keyClick(tree, Qt::Key_F2);
    auto *editor = tree->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("renamed");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(c->text(0).toStdString(), "renamed");
    EXPECT_EQ(host.records.back().message, LabelEdited);
    EXPECT_EQ(host.records.back().item, c);
    EXPECT_EQ(host.records.back().oldText, "c");
}

} // namespace
