#include "shared/general/ui/DlgShowText.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/general/gen_messages.h"
#include "shared/general/ui/ScreenReports.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "support/ScratchProfile.h"

namespace {

struct Shown {
    std::string caption, heading, text;
};

class DlgShowTextTest : public ::testing::Test {
  protected:
    // The dialogs remember their positions in this profile.
    yvd_test::ScratchProfile profile;
    void SetUp() override {
        zyl::InstallScreenReports();
        zyl::ErrorStack::Instance().Clear();
        zyl::mfc::ModalDialogScript() = [this](QDialog &dialog) {
            auto *edit = dynamic_cast<QPlainTextEdit *>(
                zyl::mfc::GetDlgItem(&dialog, zyl::CDlgShowText::IDC_TEXT));
            auto *heading = dynamic_cast<QLabel *>(
                zyl::mfc::GetDlgItem(&dialog, zyl::CDlgShowText::IDC_HEADING));
            ASSERT_TRUE(edit && heading);
            EXPECT_TRUE(edit->isReadOnly());
            shown.push_back({dialog.windowTitle().toStdString(), heading->text().toStdString(),
                             edit->toPlainText().toStdString()});
        };
    }
    void TearDown() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        gnGetMessageHooks() = gnMessageHooks();
        zyl::ErrorStack::Instance().Clear();
    }
    std::vector<Shown> shown;
};

TEST_F(DlgShowTextTest, ShowTextShowsEveryLineOnceUnderCaptionAndHeading) {
    gnShowText("first\nsecond\r\nthird", "About YVD", "About YVD");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "About YVD");
    EXPECT_EQ(shown[0].heading, "About YVD");
    EXPECT_EQ(shown[0].text, "first\nsecond\nthird");
}

TEST_F(DlgShowTextTest, ErrorListShowsTheCollectedErrorsAndEmptiesTheStack) {
    EXPECT_FALSE(gnShowErrorList(true));
    EXPECT_TRUE(shown.empty());
    for (const char *error : {"one", "two", "three"})
        zyl::ErrorStack::Instance().AddError(error);
    EXPECT_TRUE(gnShowErrorList(false));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(gnShowErrorList(true));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Errors");
    EXPECT_EQ(shown[0].heading, "The following errors were encountered:");
    EXPECT_NE(shown[0].text.find("one\ntwo\nthree"), std::string::npos) << shown[0].text;
    EXPECT_TRUE(zyl::ErrorStack::Instance().Empty());
}

TEST_F(DlgShowTextTest, EnlargingTheDialogGrowsTheTextAndMovesOk) {
    zyl::CDlgShowText dialog("text", "Caption", "Heading");
    dialog.show();
    QWidget *edit = dialog.GetDlgItem(zyl::CDlgShowText::IDC_TEXT);
    QWidget *ok = dialog.GetDlgItem(zyl::mfc::IDOK);
    const QRect editBefore = edit->geometry(), okBefore = ok->geometry();
    dialog.resize(dialog.size() + QSize(40, 30));
    EXPECT_EQ(edit->geometry().size(), editBefore.size() + QSize(40, 30));
    EXPECT_EQ(edit->geometry().topLeft(), editBefore.topLeft());
    EXPECT_EQ(ok->geometry().topLeft(), okBefore.topLeft() + QPoint(40, 30));
}

} // namespace
