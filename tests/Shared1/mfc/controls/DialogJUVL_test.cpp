#include "Shared1/mfc/controls/DialogJUVL.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/mfc/FrameStatusText.h"
#include "support/MouseOver.h"
#include "support/ScratchProfile.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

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
        mainWindow.setGeometry(100, 100, 800, 600);
        mainWindow.show();
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
    }
    void TearDown() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = zyl::mfc::ShowQtMessageBox;
        FrameStatusTextHook() = nullptr;
    }
    int Stored(const std::string &key) const { return profile.Int("DlgPos", key); }

    yvd_test::ScratchProfile profile;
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
    EXPECT_EQ(Stored("xSize123"), yvd_test::ScratchProfile::kMissing);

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
    EXPECT_TRUE(profile.Untouched());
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
        EXPECT_TRUE(profile.Untouched());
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
    yvd_test::MoveMouseOver(ok);
    yvd_test::MoveMouseOver(&dialog);
    yvd_test::MoveMouseOver(ok);
    EXPECT_EQ(status, (std::vector<std::string>{"Click to accept all changes.", "",
                                                "Click to accept all changes."}));
}

} // namespace

namespace {

class CanvasDialog : public zyl::CDialogJUVL {
  public:
    void OnCanvasButtonDown(int id, int x, int y, zyl::CanvasMouseEvent *event) override {
        Record("down", id, x, y, event);
    }
    void OnCanvasButtonUp(int id, int x, int y, zyl::CanvasMouseEvent *event) override {
        Record("up", id, x, y, event);
    }
    void OnCanvasDrag(int id, int x, int y, zyl::CanvasMouseEvent *event) override {
        Record("drag", id, x, y, event);
    }
    void OnCanvasMove(int id, int x, int y, zyl::CanvasMouseEvent *event) override {
        Record("move", id, x, y, event);
    }
    void OnCanvasChar(int id, unsigned key, unsigned, unsigned) override {
        log.push_back("char " + std::to_string(id) + " " + std::to_string(key));
    }
    void Record(const char *what, int id, int x, int y, const zyl::CanvasMouseEvent *e) {
        log.push_back(std::string(what) + " " + std::to_string(id) + " " + std::to_string(x) + "," +
                      std::to_string(y) + " b" + std::to_string(e->button) + " d" +
                      std::to_string(e->doubleClick) + " s" + std::to_string(e->shift) + " c" +
                      std::to_string(e->control) + " a" + std::to_string(e->alt));
    }
    std::vector<std::string> log;
};

TEST(CanvasHooks, CanvasReportsCallTheirHooksWithButtonAndModifiers) {
    CanvasDialog dialog;
    dialog.OnCanvasMouseMessage(1037, 5, 0x4, QPoint(1, 2));
    dialog.OnCanvasMouseMessage(1042, 5, 0x28, QPoint(3, 4));
    dialog.OnCanvasMouseMessage(1044, 5, 0, QPoint(5, 6));
    dialog.OnCanvasMouseMessage(1046, 5, 0x10 | 0x2, QPoint(7, 8));
    dialog.OnCanvasMouseMessage(1046, 5, 0, QPoint(9, 9));
    dialog.OnCanvasKeyMessage(1049, 5, 'a', 1, 0);
    EXPECT_EQ(dialog.log,
              (std::vector<std::string>{"down 5 1,2 b1 d1 s1 c0 a0", "up 5 3,4 b2 d0 s0 c1 a1",
                                        "down 5 5,6 b3 d0 s0 c0 a0", "drag 5 7,8 b2 d0 s0 c0 a0",
                                        "move 5 9,9 b0 d0 s0 c0 a0", "char 5 97"}));
}

TEST(CanvasHooks, KeyFlagsDecodeToTheFirstHeldButtonAndTheModifiers) {
    struct Case {
        unsigned flags;
        int alt, shift, control, button;
    };
    for (const Case &c : {Case{0x0003, 0, 0, 0, 1}, Case{0x0012, 0, 0, 0, 2},
                          Case{0x002C, 1, 1, 1, 0}, Case{0x0002, 0, 0, 0, 3}}) {
        zyl::MouseKeyState state;
        state.doubleClick = 1;
        zyl::DecodeMouseFlags(state, c.flags);
        EXPECT_EQ((std::vector<int>{state.alt, state.shift, state.control, state.doubleClick,
                                    state.button}),
                  (std::vector<int>{c.alt, c.shift, c.control, 0, c.button}))
            << std::hex << c.flags;
    }
}

} // namespace

namespace {

class EnterPage : public zyl::CControlPageJUVL {
  public:
    explicit EnterPage(QWidget *parent) : CControlPageJUVL("IDD_ENTER_PAGE", parent) {
        auto *layout = new QVBoxLayout(this);
        edit = Control(30, new QLineEdit);
        layout->addWidget(edit);
    }
    bool OnInitDialog() override {
        initialised = true;
        return CControlPageJUVL::OnInitDialog();
    }
    QLineEdit *edit;
    bool initialised = false;
};

TEST(CControlPageJUVL, EmbeddedPageStartsWithItsDialogAndKeepsEnterToItself) {
    zyl::CDialogJUVL dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *page = new EnterPage(&dialog);
    layout->addWidget(page);
    layout->addLayout(dialog.MakeButtonRow({zyl::mfc::IDOK}));
    page->m_forwardEnter = true;
    dialog.show();
    EXPECT_TRUE(page->initialised);
    QTest::keyClick(page->edit, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    page->m_forwardEnter = false;
    QTest::keyClick(page->edit, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
