#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/contours/cnOrdinalSuffix.h"
#include "shared/contours/ui/CDlgContPopValues.h"
#include "shared/contours/ui/CDlgContourBold.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace yvd_test;
using zyl::mfc::ModalDialogScript;

namespace {

class ContourSubDialogs : public ::testing::Test {
  protected:
    ContourSubDialogs() {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
    }
    ~ContourSubDialogs() override {
        ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
    }
    static std::string Label(QDialog &dialog, int id) {
        return DialogItem<QLabel>(dialog, id)->text().toStdString();
    }

    std::vector<std::string> messages;
};

TEST(ContourOrdinals, NumbersTakeTheirEnglishSuffix) {
    const std::pair<int, const char *> cases[] = {
        {1, "st contour"},  {2, "nd contour"},   {3, "rd contour"},  {4, "th contour"},
        {11, "th contour"}, {12, "th contour"},  {13, "th contour"}, {21, "st contour"},
        {22, "nd contour"}, {111, "th contour"}, {0, "th contour"}};
    for (const auto &[number, suffix] : cases)
        EXPECT_EQ(cnOrdinalSuffix(number), suffix) << number;
}

TEST_F(ContourSubDialogs, TheBoldingBoxesFollowTheSwitchAndShowTheirOrdinals) {
    CDlgContourBold dialog;
    dialog.m_bold = false;
    dialog.m_start = 2;
    dialog.m_every = 21;
    ModalDialogScript() = [&](QDialog &shown) {
        EXPECT_EQ(shown.windowTitle().toStdString(), "Line Bolding Options");
        EXPECT_FALSE(IsDialogItemEnabled(shown, CDlgContourBold::kStartId));
        EXPECT_FALSE(IsDialogItemEnabled(shown, CDlgContourBold::kEveryId));
        EXPECT_EQ(Label(shown, CDlgContourBold::kEverySuffixId), "st contour");
        EXPECT_EQ(Label(shown, CDlgContourBold::kStartSuffixId), "nd contour");

        ClickDialogCheckBox(shown, CDlgContourBold::kBoldId);
        EXPECT_TRUE(IsDialogItemEnabled(shown, CDlgContourBold::kStartId));
        TypeIntoDialogItem(shown, CDlgContourBold::kEveryId, "13");
        EXPECT_EQ(Label(shown, CDlgContourBold::kEverySuffixId), "th contour");
        // Clamped to 1000.
        TypeIntoDialogItem(shown, CDlgContourBold::kStartId, "5000");
        QTest::keyClick(&shown, Qt::Key_Return);
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_TRUE(dialog.m_bold);
    EXPECT_EQ(dialog.m_every, 13);
    EXPECT_EQ(dialog.m_start, 1000);
}

TEST_F(ContourSubDialogs, ALogScaleMustLieOnOneSideOfZero) {
    struct Case {
        const char *minimum;
        const char *maximum;
        bool accepted;
    };
    const Case cases[] = {{"-5", "10", false},
                          {"0", "10", false},
                          {"-5", "0", false},
                          {"1", "10", true},
                          {"-10", "-1", true}};
    for (const Case &c : cases) {
        messages.clear();
        CDlgContPopValues dialog;
        bool stayedOpen = false;
        bool maximumFocused = false;
        ModalDialogScript() = [&](QDialog &shown) {
            ClickDialogCheckBox(shown, CDlgContPopValues::kLogScaleId);
            EXPECT_FALSE(IsDialogItemEnabled(shown, CDlgContPopValues::kCountId));
            TypeIntoDialogItem(shown, CDlgContPopValues::kMinimumId, c.minimum);
            TypeIntoDialogItem(shown, CDlgContPopValues::kMaximumId, c.maximum);
            TypeIntoDialogItem(shown, CDlgContPopValues::kCountId, "7");
            QTest::keyClick(&shown, Qt::Key_Return);
            stayedOpen = shown.isVisible();
            maximumFocused = QApplication::focusWidget() ==
                             zyl::mfc::GetDlgItem(&shown, CDlgContPopValues::kMaximumId);
        };
        const int result = dialog.DoModal();
        EXPECT_EQ(result == zyl::mfc::IDOK, c.accepted) << c.minimum << " " << c.maximum;
        EXPECT_EQ(stayedOpen, !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(dialog.m_method, CDlgContPopValues::LogScale);
            EXPECT_EQ(dialog.m_maximum, std::stod(c.maximum));
        } else {
            EXPECT_EQ(messages,
                      std::vector<std::string>{"A log scale must have both its maximum "
                                               "and minimum either above or below zero."});
            EXPECT_TRUE(maximumFocused);
        }
    }
}

TEST_F(ContourSubDialogs, TheQuartileMethodTakesOnlyTheCount) {
    CDlgContPopValues dialog;
    dialog.m_count = 4;
    ModalDialogScript() = [&](QDialog &shown) {
        EXPECT_TRUE(DialogItem<QRadioButton>(shown, CDlgContPopValues::kIntervalsId)->isChecked());
        ClickDialogCheckBox(shown, CDlgContPopValues::kQuartileId);
        EXPECT_FALSE(IsDialogItemEnabled(shown, CDlgContPopValues::kMinimumId));
        EXPECT_FALSE(IsDialogItemEnabled(shown, CDlgContPopValues::kMaximumId));
        EXPECT_TRUE(IsDialogItemEnabled(shown, CDlgContPopValues::kCountId));
        TypeIntoDialogItem(shown, CDlgContPopValues::kCountId, "9");
        QTest::keyClick(&shown, Qt::Key_Return);
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(dialog.m_method, CDlgContPopValues::Quartile);
    EXPECT_EQ(dialog.m_count, 9);
}

} // namespace
