#include "Shared1/mfc/controls/EditJUVL.h"

#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/DialogJUVL.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Two numeric boxes and a plain text box in one dialog, the first focused.
class EditJUVLTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto *layout = new QVBoxLayout(&dialog);
        real = dialog.Control(10, new zyl::CEditJUVLFloat);
        integer = dialog.Control(11, new zyl::CEditJUVLInt);
        other = dialog.Control(12, new QLineEdit);
        layout->addWidget(real);
        layout->addWidget(integer);
        layout->addWidget(other);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        real->setFocus();
    }
    void Type(QWidget *edit, const char *keys) {
        edit->setFocus();
        QTest::keyClicks(edit, keys);
    }

    zyl::CDialogJUVL dialog;
    zyl::CEditJUVLFloat *real;
    zyl::CEditJUVLInt *integer;
    QLineEdit *other;
};

TEST_F(EditJUVLTest, TypingKeepsTheTextAWellFormedNumber) {
    struct Case {
        const char *typed;
        const char *kept;
    };
    for (const Case &c :
         {Case{"1e5e", "1e5"}, Case{"-1.5e-3", "-1.5e-3"}, Case{"1.2.3", "1.23"},
          Case{"1e.5", "1e5"}, Case{"1+2", "12"}, Case{"a,7", "7"}, Case{"2E4", "2E4"}}) {
        real->clear();
        Type(real, c.typed);
        EXPECT_EQ(real->text().toStdString(), c.kept) << c.typed;
    }
    integer->setFocus();
    integer->selectAll();
    QTest::keyClicks(integer, "2.5e3e");
    EXPECT_EQ(integer->text().toStdString(), "25e3");
}

TEST_F(EditJUVLTest, PasteAndSetTextAreCheckedLikeTyping) {
    real->clear();
    real->setFocus();
    QApplication::clipboard()->setText("12a");
    real->paste();
    EXPECT_EQ(real->text(), "");
    QApplication::clipboard()->setText("-3.5");
    real->paste();
    EXPECT_EQ(real->text(), "-3.5");
    real->setText("x1");
    EXPECT_EQ(real->text(), "-3.5");
    integer->setText("4.5");
    EXPECT_NE(integer->text(), "4.5");
}

TEST_F(EditJUVLTest, ValueIsClampedWhenTheFocusLeaves) {
    real->SetRange(10.0, 0.0);
    real->SetPrecision(2);
    real->selectAll();
    Type(real, "25");
    EXPECT_DOUBLE_EQ(real->GetValue(), 10.0);
    other->setFocus();
    EXPECT_DOUBLE_EQ(real->GetValue(), 10.0);
    EXPECT_EQ(real->text(), "10.00");

    integer->SetRange(1, 100);
    integer->selectAll();
    Type(integer, "2e3");
    other->setFocus();
    // "%d" reads the digits before the exponent.
    EXPECT_EQ(integer->GetValue(), 2);
}

TEST_F(EditJUVLTest, UnreadableTextWhileFocusedReadsAsZeroForRealsAndTheStoredValueForIntegers) {
    real->SetValue(4.0, 1);
    integer->SetValue(9);
    real->setFocus();
    real->setText("-");
    EXPECT_DOUBLE_EQ(real->GetValue(), 0.0);
    integer->setFocus();
    integer->setText("-");
    EXPECT_EQ(integer->GetValue(), 9);
    other->setFocus();
    EXPECT_EQ(integer->text(), "9");
}

TEST_F(EditJUVLTest, TrimmedPrecisionRoundsTheValueToWhatIsShown) {
    real->SetValue(5.0003, -1);
    real->SetTrimmedPrecision(3);
    EXPECT_EQ(real->text(), "5.0");
    EXPECT_DOUBLE_EQ(real->GetValue(), 5.0);
}

TEST_F(EditJUVLTest, EscapeUndoesTheEditOfTheFocusVisit) {
    real->SetValue(1.5, 1);
    other->setFocus();
    real->setFocus();
    QTest::keyClicks(real, "7");
    QTest::keyClick(real, Qt::Key_Escape);
    EXPECT_EQ(real->text(), "1.5");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(EditJUVLTest, AllowBlankKeepsAClearedBoxEmpty) {
    real->m_allowBlank = true;
    real->SetValue(3.0, 1);
    real->setFocus();
    real->clear();
    other->setFocus();
    EXPECT_EQ(real->text(), "");
}

TEST_F(EditJUVLTest, LinkedBoxesFollowEachOtherWithoutEchoing) {
    ASSERT_TRUE(LinkDlgItems(&dialog, 10, 11));
    real->SetRange(-1000.0, 1000.0);
    real->setFocus();
    real->selectAll();
    QTest::keyClicks(real, "42.7");
    EXPECT_EQ(integer->GetValue(), 42);
    integer->SetValue(5);
    EXPECT_DOUBLE_EQ(real->GetValue(), 5.0);
    EXPECT_FALSE(LinkDlgItems(&dialog, 10, 99));
}

} // namespace
