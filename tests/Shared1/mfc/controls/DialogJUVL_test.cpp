#include "Shared1/mfc/controls/DialogJUVL.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/mfc/FrameStatusText.h"
#include "support/RecordingProfile.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using yvd_test::RecordingProfile;

// A dialog with one text box taking an integer, OK and Cancel.
class NumberDialog : public zyl::CDialogJUVL {
  public:
    NumberDialog(int id, QWidget *parent) : CDialogJUVL(id, parent) {
        auto *layout = new QVBoxLayout(this);
        edit = Control(3, new QLineEdit);
        layout->addWidget(edit);
        layout->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}));
    }
    void DoDataExchange(CDataExchange *pDX) override {
        CDialogJUVL::DoDataExchange(pDX);
        DDX_Text(pDX, 3, value);
    }
    QLineEdit *edit;
    int value = 7;
};

class NamedDialog : public zyl::CDialogJUVL {
  public:
    NamedDialog(QWidget *parent) : CDialogJUVL("IDD_STANDARD_RADIO", parent) {
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(MakeButtonRow({zyl::mfc::IDOK}));
    }
};

class RecordingPage : public zyl::DialogPage {
  public:
    RecordingPage(std::string name, bool accepts, std::vector<std::string> &log)
        : m_name(std::move(name)), m_accepts(accepts), m_log(log) {}
    bool OnValidatePage() override {
        m_log.push_back("validate " + m_name);
        return m_accepts;
    }
    void OnApplyPage() override { m_log.push_back("apply " + m_name); }
    void OnCancelPage() override { m_log.push_back("cancel " + m_name); }

  private:
    std::string m_name;
    bool m_accepts;
    std::vector<std::string> &m_log;
};

class DialogJUVLTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::SetAppProfile(profile);
        mainWindow.setGeometry(100, 100, 800, 600);
        mainWindow.show();
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
    }
    void TearDown() override {
        zyl::SetAppProfile(nullptr);
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = zyl::mfc::ShowQtMessageBox;
        FrameStatusTextHook() = nullptr;
    }
    int Stored(const std::string &key) const {
        auto found = profile->ints.find("DlgPos/" + key);
        return found == profile->ints.end() ? -999999 : found->second;
    }

    std::shared_ptr<RecordingProfile> profile = std::make_shared<RecordingProfile>();
    QWidget mainWindow;
    std::vector<std::string> messages;
};

TEST_F(DialogJUVLTest, NameNumberFollowsTheHashOfTheTemplateName) {
    EXPECT_EQ(zyl::MfcDialog::NameNumber(""), 9999);
    // seed = 65 + 0x9E3779B9 = 0x9E3779FA, whose low 32 bits are -1640531462.
    EXPECT_EQ(zyl::MfcDialog::NameNumber("A"), 1640531462 + 9999);
}

TEST_F(DialogJUVLTest, PositionIsRememberedRelativeToTheParentCentreByTemplateId) {
    const QPoint centre(100 + 400, 100 + 300);
    {
        NumberDialog dialog(123, &mainWindow);
        zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
            // A first run opens centred on the parent.
            EXPECT_NEAR(shown.frameGeometry().center().x(), centre.x(), 1);
            EXPECT_NEAR(shown.frameGeometry().center().y(), centre.y(), 1);
            shown.move(centre + QPoint(40, -70));
            QTest::mouseClick(dialog.GetDlgItem(zyl::mfc::IDOK), Qt::LeftButton);
        };
        EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    }
    EXPECT_EQ(Stored("xPos123"), 40);
    EXPECT_EQ(Stored("yPos123"), -70);
    // Not resizable: the size is not remembered.
    EXPECT_EQ(profile->ints.count("DlgPos/xSize123"), 0u);

    NumberDialog again(123, &mainWindow);
    zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
        EXPECT_EQ(shown.frameGeometry().topLeft(), centre + QPoint(40, -70));
    };
    EXPECT_EQ(again.DoModal(), zyl::mfc::IDCANCEL);
}

TEST_F(DialogJUVLTest, ResizableDialogRemembersItsSizeAndNamedDialogsUseTheNameNumber) {
    const std::string id = std::to_string(zyl::MfcDialog::NameNumber("IDD_STANDARD_RADIO"));
    QSize grown;
    {
        NamedDialog dialog(&mainWindow);
        dialog.SetResizable(true);
        zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
            shown.resize(shown.size() + QSize(60, 30));
            shown.move(shown.pos() + QPoint(5, 5));
            grown = shown.frameGeometry().size();
            shown.accept();
        };
        dialog.DoModal();
        // Smaller than the starting size is refused.
        EXPECT_EQ(dialog.minimumSize() + QSize(60, 30), dialog.size());
    }
    EXPECT_EQ(Stored("xSize" + id), grown.width());
    EXPECT_EQ(Stored("ySize" + id), grown.height());

    NamedDialog again(&mainWindow);
    again.SetResizable(true);
    zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
        EXPECT_EQ(shown.frameGeometry().size(), grown);
    };
    again.DoModal();
}

TEST_F(DialogJUVLTest, DefaultConstructedDialogRemembersNothing) {
    zyl::CDialogJUVL dialog(&mainWindow);
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) { shown.accept(); };
    dialog.DoModal();
    EXPECT_TRUE(profile->ints.empty());
}

TEST_F(DialogJUVLTest, PagesAreValidatedInOrderAndTheFirstRefusalKeepsTheDialogOpen) {
    std::vector<std::string> log;
    RecordingPage first("1", true, log), second("2", false, log), third("3", true, log);
    NumberDialog dialog(200, &mainWindow);
    dialog.RegisterPage(&first);
    dialog.RegisterPage(&second);
    dialog.RegisterPage(&third);
    zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
        QTest::mouseClick(dialog.GetDlgItem(zyl::mfc::IDOK), Qt::LeftButton);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(log, (std::vector<std::string>{"validate 1", "validate 2"}));
        EXPECT_TRUE(profile->ints.empty());
        log.clear();
        QTest::keyClick(&shown, Qt::Key_Escape);
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDCANCEL);
    EXPECT_EQ(log, (std::vector<std::string>{"cancel 1", "cancel 2", "cancel 3"}));
}

TEST_F(DialogJUVLTest, PagesApplyAfterAllValidatedAndTheDialogTookItsData) {
    std::vector<std::string> log;
    RecordingPage first("1", true, log), second("2", true, log);
    NumberDialog dialog(200, &mainWindow);
    dialog.RegisterPage(&first);
    dialog.RegisterPage(&second);
    zyl::mfc::ModalDialogScript() = [&](QDialog &) {
        dialog.edit->setText("12");
        QTest::mouseClick(dialog.GetDlgItem(zyl::mfc::IDOK), Qt::LeftButton);
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(dialog.value, 12);
    EXPECT_EQ(log, (std::vector<std::string>{"validate 1", "validate 2", "apply 1", "apply 2"}));
}

TEST_F(DialogJUVLTest, FailedDataExchangeShowsAMessageFocusesTheControlAndKeepsTheDialogOpen) {
    std::vector<std::string> log;
    RecordingPage page("1", true, log);
    NumberDialog dialog(300, &mainWindow);
    dialog.RegisterPage(&page);
    zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
        EXPECT_EQ(dialog.edit->text(), "7");
        dialog.edit->setText("seven");
        QTest::mouseClick(dialog.GetDlgItem(zyl::mfc::IDOK), Qt::LeftButton);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(dialog.focusWidget(), dialog.edit);
        // The page is not applied over data the dialog refused.
        EXPECT_EQ(log, (std::vector<std::string>{"validate 1"}));
        dialog.edit->setText("8");
        QTest::mouseClick(dialog.GetDlgItem(zyl::mfc::IDOK), Qt::LeftButton);
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(dialog.value, 8);
}

TEST_F(DialogJUVLTest, MouseOverButtonsShowsTheirHelpAndLeavingClearsIt) {
    std::vector<std::string> status;
    FrameStatusTextHook() = [&](const std::string &text) { status.push_back(text); };
    NumberDialog dialog(400, &mainWindow);
    dialog.show();
    QWidget *ok = dialog.GetDlgItem(zyl::mfc::IDOK);
    auto moveOver = [](QWidget *widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    };
    moveOver(ok);
    moveOver(&dialog);
    moveOver(ok);
    EXPECT_EQ(status, (std::vector<std::string>{"Click to accept all changes.", "",
                                                "Click to accept all changes."}));
}

} // namespace
