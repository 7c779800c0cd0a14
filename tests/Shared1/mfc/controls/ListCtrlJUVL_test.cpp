#include "Shared1/mfc/controls/ListCtrlJUVL.h"

#include "Shared1/util/StatusPrompt.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::CListCtrlJUVL;

class ListCtrlJUVLTest : public ::testing::Test {
  protected:
    ListCtrlJUVLTest() {
        list.resize(200, 200);
        list.addItems({"one", "two", "three", "four"});
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QPoint ItemCentre(int row) { return list.visualItemRect(list.item(row)).center(); }
    QPoint BelowTheItems() { return QPoint(20, list.visualItemRect(list.item(3)).bottom() + 30); }

    CListCtrlJUVL list;
};

TEST_F(ListCtrlJUVLTest, ClicksBelowTheItemsKeepTheSelectionAndHoverNeverSelects) {
    list.SelectItem(1, true);
    QSignalSpy rightClicks(&list, &CListCtrlJUVL::RightButtonDown);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, BelowTheItems());
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, BelowTheItems());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, BelowTheItems());
    EXPECT_EQ(list.GetFirstSelectedItem(), 1);
    EXPECT_EQ(rightClicks.count(), 0) << "no signal for empty space";

    QMouseEvent hover(QEvent::MouseMove, ItemCentre(2), list.viewport()->mapToGlobal(ItemCentre(2)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &hover);
    EXPECT_EQ(list.GetHotItem(), 2);
    EXPECT_EQ(list.GetFirstSelectedItem(), 1);

    QTest::mouseClick(list.viewport(), Qt::RightButton, Qt::ShiftModifier, ItemCentre(3));
    ASSERT_EQ(rightClicks.count(), 1);
    EXPECT_EQ(rightClicks[0][1].toPoint(), ItemCentre(3));
    EXPECT_EQ(rightClicks[0][0].toUInt(), static_cast<unsigned>(Qt::ShiftModifier));
}

TEST_F(ListCtrlJUVLTest, ExclusiveSelectionInAListOfSeveralSelections) {
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.SelectItem(0, false);
    list.SelectItem(2, false);
    EXPECT_EQ(list.selectedItems().size(), 2);
    EXPECT_TRUE(list.SelectItem(3, true));
    ASSERT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(list.GetFirstSelectedItem(), 3);
    EXPECT_FALSE(list.SelectItem(9, true));
}

TEST_F(ListCtrlJUVLTest, AClickOnTheSelectedItemEditsItsLabelAndClearsThePrompt) {
    std::vector<int> cleared;
    zyl::SetStatusMessageWindow([&](int pane, int code, const char *) {
        if (code == 0)
            cleared.push_back(pane);
        return 1;
    });
    list.SetEditLabels(true);
    list.SelectItem(2, true);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, ItemCentre(2));
    // Qt waits out the double-click time before a click on the selected item
    // opens the editor.
    QLineEdit *editor = nullptr;
    for (int i = 0; i < 100 && !(editor = list.findChild<QLineEdit *>()); ++i)
        QTest::qWait(20);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "third");
    QTest::keyClick(editor, Qt::Key_Return);
    // The view ends the editing with a queued call.
    QCoreApplication::processEvents();
    EXPECT_EQ(list.item(2)->text().toStdString(), "third");
    EXPECT_EQ(cleared, std::vector<int>{0});
    zyl::SetStatusMessageWindow(nullptr);
}

TEST_F(ListCtrlJUVLTest, CheckBoxesAndTheSmallFontAreKept) {
    list.SetCheckBoxes(true);
    list.addItem("five");
    EXPECT_TRUE(list.item(4)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(list.item(4)->checkState(), Qt::Unchecked);
    QSignalSpy changes(&list, &CListCtrlJUVL::Changed);
    list.item(0)->setCheckState(Qt::Checked);
    EXPECT_GE(changes.count(), 1);

    list.UseSmallFont();
    list.UseSmallFont();
    EXPECT_EQ(list.font().pixelSize(), 12);
}

} // namespace
