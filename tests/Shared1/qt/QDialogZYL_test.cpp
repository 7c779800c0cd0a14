#include "Shared1/qt/QDialogZYL.h"

#include "Shared1/qt/AppMainWindow.h"
#include "Shared1/qt/QvDoubleValidator.h"
#include "Shared1/settings/Profile.h"
#include "support/ScratchProfile.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

class QDialogZYLTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mainWindow.setGeometry(200, 100, 800, 600);
        mainWindow.show();
        zyl::qt::SetMainWindow(&mainWindow);
    }
    void TearDown() override { zyl::qt::SetMainWindow(nullptr); }
    yvd_test::ScratchProfile profile;
    QWidget mainWindow;
};

TEST_F(QDialogZYLTest, ReopensAtTheSameOffsetFromTheMainWindowWithTheSameSize) {
    QRect frame;
    {
        zyl::QDialogZYL dialog;
        dialog.setObjectName("XyCurveEditor");
        dialog.resize(300, 200);
        dialog.show();
        dialog.move(350, 250);
        dialog.resize(320, 210);
        frame = dialog.frameGeometry();
    }
    EXPECT_EQ(profile.Int("DlgPos", "xPosXyCurveEditor"), 350 - 600);
    EXPECT_EQ(profile.Int("DlgPos", "xSizeXyCurveEditor"), frame.width());

    zyl::QDialogZYL again;
    again.setObjectName("XyCurveEditor");
    again.show();
    EXPECT_EQ(again.frameGeometry(), frame);
}

TEST_F(QDialogZYLTest, StoredPositionOffTheScreenIsPulledBackWithItsSize) {
    for (const auto &[key, value] :
         {std::pair{"xPosFar", 2000}, {"yPosFar", 10}, {"xSizeFar", 300}, {"ySizeFar", 200}})
        zyl::settings::WriteProfileInt("DlgPos", key, value);
    zyl::QDialogZYL dialog;
    dialog.setObjectName("Far");
    dialog.show();
    EXPECT_EQ(dialog.frameGeometry().right(), 1919);
    EXPECT_EQ(dialog.frameGeometry().size(), QSize(300, 200));
}

TEST_F(QDialogZYLTest, ClassNameLosesItsNamespaces) {
    zyl::QDialogZYL dialog;
    EXPECT_EQ(zyl::iGetDialogClassName(&dialog), "QDialogZYL");
    EXPECT_EQ(zyl::iGetDialogClassName(nullptr), "");
}

TEST(QvDoubleValidator, ChecksSignDecimalsAndRange) {
    zyl::QvDoubleValidator validator(0, 100, 2);
    struct Case {
        const char *text;
        QValidator::State state;
    };
    for (const Case &c : {Case{"-5", QValidator::Invalid}, Case{"", QValidator::Intermediate},
                          Case{".", QValidator::Intermediate}, Case{"12.345", QValidator::Invalid},
                          Case{"12.34", QValidator::Acceptable}, Case{"1e5", QValidator::Invalid},
                          Case{"1 2", QValidator::Invalid}, Case{"abc", QValidator::Invalid},
                          Case{"1e", QValidator::Intermediate}}) {
        QString text = c.text;
        int position = 0;
        EXPECT_EQ(validator.validate(text, position), c.state) << c.text;
    }
}

TEST(SelectionBounds, SpansTheSelectedCells) {
    QStandardItemModel model(6, 4);
    QItemSelectionModel selection(&model);
    int r0 = 0, r1 = 0, c0 = 0, c1 = 0;
    EXPECT_FALSE(zyl::qt::SelectionBounds(&selection, r0, r1, c0, c1));
    for (const auto &[row, column] : {std::pair{2, 1}, {5, 3}, {4, 0}})
        selection.select(model.index(row, column), QItemSelectionModel::Select);
    ASSERT_TRUE(zyl::qt::SelectionBounds(&selection, r0, r1, c0, c1));
    EXPECT_EQ(std::vector<int>({r0, r1, c0, c1}), std::vector<int>({2, 5, 0, 3}));
}

} // namespace
