#include "Shared1/mfc/controls/DataExchange.h"

#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/DialogJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class DataExchangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        real = dialog.Control(1, new zyl::CEditJUVLFloat);
        check = dialog.Control(2, new QCheckBox);
        check->setTristate(true);
        text = dialog.Control(3, new QLineEdit);
        dialog.Control(4, new QRadioButton);
        dialog.Control(5, new QRadioButton);
        label = dialog.Control(6, new QLabel);
    }
    zyl::CDialogJUVL dialog;
    zyl::CEditJUVLFloat *real;
    QCheckBox *check;
    QLineEdit *text;
    QLabel *label;
};

TEST_F(DataExchangeTest, SavingTakesTheControlsIntoTheVariables) {
    CDataExchange save(&dialog, true);
    real->SetValue(-2.7, 1);
    int whole = 0;
    DDX_IntEdit(&save, 1, whole);
    EXPECT_EQ(whole, -2);

    check->setCheckState(Qt::PartiallyChecked);
    unsigned char byte = 0;
    bool flag = false;
    DDX_CheckByte(&save, 2, byte);
    DDX_CheckBool(&save, 2, flag);
    EXPECT_EQ(byte, 2);
    EXPECT_TRUE(flag);

    text->setText("Drainage basin");
    char buffer[6] = "xxxxx";
    DDX_TextBuffer(&save, 3, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Drain");
}

TEST_F(DataExchangeTest, LoadingFillsTheControlsAndRadioGroupsFollowTheirIndex) {
    CDataExchange load(&dialog, false);
    double value = 12.3456;
    DDX_FloatEdit(&load, 1, value, 2);
    EXPECT_EQ(real->text(), "12.35");
    std::string name = "Outlet";
    DDX_StdString(&load, 3, name);
    EXPECT_EQ(text->text(), "Outlet");

    int choice = 1;
    DDX_RadioDirect(&dialog, 4, choice, false);
    choice = -5;
    DDX_RadioDirect(&dialog, 4, choice, true);
    EXPECT_EQ(choice, 1);
    choice = -1;
    DDX_RadioDirect(&dialog, 4, choice, false);
    DDX_RadioDirect(&dialog, 4, choice, true);
    EXPECT_EQ(choice, -1);

    auto *combo = dialog.Control(7, new QComboBox);
    combo->addItems({"a", "b", "c"});
    int index = 2;
    DDX_CBIndex(&load, 7, index);
    EXPECT_EQ(combo->currentIndex(), 2);
    index = 3;
    DDX_CBIndex(&load, 7, index);
    CDataExchange save(&dialog, true);
    DDX_CBIndex(&save, 7, index);
    EXPECT_EQ(index, -1) << "an index past the items selects none";
}

TEST_F(DataExchangeTest, ItemFunctionsAnswerFalseForMissingControls) {
    EXPECT_TRUE(DisableDlgItem(&dialog, 3, true));
    EXPECT_FALSE(text->isEnabled());
    EXPECT_TRUE(EnableDlgItemInt(&dialog, 3, 7));
    EXPECT_TRUE(text->isEnabled());
    EXPECT_TRUE(EnableDlgItem(&dialog, 3, true));
    EXPECT_TRUE(SetDlgItemDouble(&dialog, 6, 2.5, 2));
    EXPECT_EQ(label->text(), "2.50");
    EXPECT_TRUE(SetDlgItemIntValue(&dialog, 1, 4));
    EXPECT_DOUBLE_EQ(real->GetValue(), 4.0);
    for (int missing : {0, 99}) {
        EXPECT_FALSE(EnableDlgItem(&dialog, missing, true));
        EXPECT_FALSE(ShowDlgItem(&dialog, missing, true));
        EXPECT_FALSE(SetDlgItemTextChecked(&dialog, missing, "x"));
        EXPECT_FALSE(SetDlgItemDouble(&dialog, missing, 1.0, 1));
        EXPECT_FALSE(LinkDlgItems(&dialog, missing, 1));
    }
}

} // namespace
