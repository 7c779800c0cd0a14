#include "source/Main/ui/MainYVDFrame.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ScreenSize.h"
#include "Shared1/opengl/View.h"
#include "Shared1/sys_utils/RemoteDesktopWatcher.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/AppServices.h"
#include "shared/mfc/CopyDataRelay.h"
#include "shared/mfc/FrameMessages.h"
#include "shared/mfc/FrameStatusText.h"
#include "shared/mfc/ResourceTables.h"
#include "source/Main/ui/MainGraphicsWindow.h"
#include "source/projectfiles/daProjectFiles.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "support/ScratchProfile.h"

#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The program's frame, made as the application object makes it, on a
// scratch profile and state folder.
class MainFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the gl tier runs under Xvfb";
        setenv("XDG_STATE_HOME", m_profile.Folder().Path().c_str(), 1);
        ScreenSizeSeam() = [](int &width, int &height) {
            width = 1920;
            height = 1080;
        };
        gnGetMessageHooks().showText = [this](const std::string &text, const std::string &,
                                              const std::string &) { shownTexts.push_back(text); };
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            questions.push_back(request.text);
            return answer;
        };
    }
    void TearDown() override {
        frame.reset();
        ScreenSizeSeam() = nullptr;
        gnGetMessageHooks().showText = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        daSaveProjectAsHook() = nullptr;
        daReadFileListHook() = nullptr;
        daReadInProgressCount() = 0;
        SetProjectModifiedFlag(1, false);
        zyl::mfc::ProgramResources().Clear();
        unsetenv("XDG_STATE_HOME");
    }
    // Creates the frame; false when its creation was refused.
    bool CreateFrame() {
        frame = std::make_unique<CMainYVDFrame>();
        zyl::CMainFrame::SetMainFrame(frame.get());
        return frame->OnCreate() == 0;
    }
    void StartFrame() {
        ASSERT_TRUE(CreateFrame());
        ASSERT_TRUE(frame->CreateGraphicsWindow());
        ASSERT_NE(frame->PostCreateStartup(), 0);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    yvd_test::ScratchProfile m_profile;
    std::unique_ptr<CMainYVDFrame> frame;
    std::vector<std::string> shownTexts;
    std::vector<std::string> questions;
    int answer = zyl::mfc::IDNO;
};

TEST_F(MainFrameTest, ScreensOf800By600OrLessAreRefused) {
    const struct {
        int width, height;
        bool accepted;
    } screens[] = {{800, 600, false}, {1024, 600, false}, {801, 601, true}};
    for (const auto &screen : screens) {
        ScreenSizeSeam() = [screen](int &width, int &height) {
            width = screen.width;
            height = screen.height;
        };
        questions.clear();
        EXPECT_EQ(CreateFrame(), screen.accepted) << screen.width << " x " << screen.height;
        EXPECT_EQ(questions.empty(), screen.accepted);
        frame.reset();
    }
}

TEST_F(MainFrameTest, StoredPlacementIsUsedOnlyWhenItsRightAndBottomExceedTen) {
    zyl::settings::WriteProfileInt("MainFrame", "left", 20);
    zyl::settings::WriteProfileInt("MainFrame", "top", 30);
    zyl::settings::WriteProfileInt("MainFrame", "right", 620);
    zyl::settings::WriteProfileInt("MainFrame", "bottom", 530);
    ASSERT_TRUE(CreateFrame());
    EXPECT_EQ(frame->geometry(), QRect(20, 30, 600, 500));
    EXPECT_EQ(frame->GetShowCommand(), 9) << "not maximized at the last close";
    EXPECT_EQ(m_profile.Int("Graphics", "OpenGL Graphics Option"), 1) << "the mode is stored back";
    frame.reset();

    zyl::settings::WriteProfileInt("MainFrame", "right", 5);
    zyl::settings::WriteProfileInt("MainFrame", "maximized", 1);
    ASSERT_TRUE(CreateFrame());
    EXPECT_NE(frame->geometry().topLeft(), QPoint(20, 30)) << "the default placement stays";
    EXPECT_EQ(frame->GetShowCommand(), 3);
}

TEST_F(MainFrameTest, QuittingWithUnsavedChangesAsksAndACancelledSaveKeepsTheProgramOpen) {
    StartFrame();
    SetProjectModifiedFlag(1, true);
    bool saveAsked = false;
    daSaveProjectAsHook() = [&saveAsked] {
        saveAsked = true;
        return false; // the user cancelled the save dialog
    };
    answer = zyl::mfc::IDYES;
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(saveAsked);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Do you want to save the changes you made to the project before "
                            "quitting YVD?");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(IsAppClosing());

    answer = zyl::mfc::IDNO;
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(frameQuitConfirmedFlag(false, false));
    EXPECT_EQ(m_profile.Int("MainFrame", "maximized"), 0);
    EXPECT_FALSE(m_profile.String("MainFrame", "ToolbarState").empty());
}

TEST_F(MainFrameTest, CloseIsRefusedWithoutAQuestionWhileAFileIsRead) {
    StartFrame();
    SetProjectModifiedFlag(1, true);
    daReadInProgressCount() = 1;
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(MainFrameTest, HeldRedPromptIsNotOverwrittenUntilCleared) {
    StartFrame();
    EXPECT_EQ(frame->OnFrameMessage(frame_messages::kStatusPrompt, 1,
                                    reinterpret_cast<std::intptr_t>("Pick a point")),
              1);
    appSetStatusText("Menu prompt");
    EXPECT_EQ(frame->StatusPaneText(), "Pick a point");
    EXPECT_EQ(frame->OnFrameMessage(frame_messages::kStatusPrompt, 3, 0), 0);
    EXPECT_EQ(frame->OnFrameMessage(frame_messages::kStatusPrompt, 0, 0), 1);
    EXPECT_EQ(frame->StatusPaneText(), "");
    appSetStatusText("Menu prompt");
    EXPECT_EQ(frame->StatusPaneText(), "Menu prompt");
}

TEST_F(MainFrameTest, ModuleMenusLoadByNumberFromTheResources) {
    StartFrame();
    zyl::mfc::ProgramResources().SetMenu(
        "MAINMENU3", {{"&File", 0, {{"&New", 40100, {}}, {"", 0, {}}, {"E&xit", 40093, {}}}}});
    EXPECT_EQ(frame->LoadModuleMenu(1000), 1);
    EXPECT_EQ(frame->LoadModuleMenu(4), 1);
    EXPECT_EQ(frame->GetMenuNumber(), -1);
    EXPECT_EQ(frame->LoadModuleMenu(3), 0);
    EXPECT_EQ(frame->GetMenuNumber(), 3);
    ASSERT_NE(frame->FileMenu(), nullptr);
    EXPECT_EQ(frame->FileMenu()->title(), "&File");
    EXPECT_EQ(frame->LoadModuleMenu(4), 1);
    EXPECT_EQ(frame->GetMenuNumber(), 3) << "a missing menu keeps the current one";
}

TEST_F(MainFrameTest, BusyScopeSwallowsCommands) {
    StartFrame();
    {
        zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
        EXPECT_TRUE(frame->OnCommand(40102));
        EXPECT_TRUE(shownTexts.empty());
    }
    EXPECT_TRUE(frame->OnCommand(40102));
    ASSERT_EQ(shownTexts.size(), 1u);
    EXPECT_EQ(shownTexts[0].rfind("YVD 10.1\r\n", 0), 0u);
}

TEST_F(MainFrameTest, RecentFilesShowTheFilesThatExistAndOpenByCommand) {
    StartFrame();
    zyl::mfc::ProgramResources().SetMenu(
        "MAINMENU0", {{"&File", 0, {{"&Open", 57601, {}}, {"", 0, {}}, {"E&xit", 40093, {}}}}});
    const std::string first = m_profile.Folder().Write("first.yvd", "x").string();
    const std::string gone = (m_profile.Folder().Path() / "gone.yvd").string();
    const std::string second = m_profile.Folder().Write("second.yvd", "x").string();
    for (const std::string &path : {first, gone, second})
        appAddRecentFile(path);
    ASSERT_EQ(frame->LoadModuleMenu(0), 0);
    frame->UpdateRecentFileMenu();
    QStringList texts;
    for (QAction *action : frame->FileMenu()->actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    const QStringList expected{"&Open",
                               "-",
                               QString::fromStdString("&1 " + second),
                               QString::fromStdString("&2 " + first),
                               "-",
                               "E&xit"};
    EXPECT_EQ(texts, expected);

    std::vector<std::string> opened;
    daReadFileListHook() = [&opened](const std::vector<std::string> &files) { opened = files; };
    EXPECT_TRUE(frame->OnCommand(49168 + 1));
    EXPECT_EQ(opened, std::vector<std::string>{first});
    EXPECT_FALSE(frame->OnCommand(49168 + 5)) << "past the list";
}

TEST_F(MainFrameTest, ReportedContextLossRebuildsTheGraphicsWindowKeepingViewAndBackground) {
    StartFrame();
    auto *old = zyl::CGraphicsWindow::GetCurrent();
    ASSERT_NE(old, nullptr);
    old->SetBackgroundColor(0x00336699);
    old->GetView().SetViewParameters(30.0, 45.0, Pt3d(10, 20, 0), 500.0, false);
    const zyl::opengl::ViewParameters before = old->GetView().CurrentParameters();

    zyl::sys_utils::RemoteDesktopWatcher::Get().ReportLostContext();
    frame->OnCommand(1);
    auto *rebuilt = zyl::CGraphicsWindow::GetCurrent();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(static_cast<void *>(rebuilt), static_cast<void *>(old));
    EXPECT_EQ(rebuilt, frame->GraphicsWindow());
    EXPECT_EQ(rebuilt->GetBackgroundColor(), 0x00336699u);
    const zyl::opengl::ViewParameters &after = rebuilt->GetView().CurrentParameters();
    EXPECT_EQ(after.rotation, before.rotation);
    EXPECT_EQ(after.tilt, before.tilt);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.centre.x, before.centre.x);
    EXPECT_EQ(after.centre.y, before.centre.y);
    EXPECT_FALSE(zyl::sys_utils::RemoteDesktopWatcher::Get().TakeReconnected());
}

// Sends a record to the running frame's relay and answers its reply.
QByteArray Relay(const QByteArray &record) {
    QLocalSocket socket;
    socket.connectToServer(zyl::CMainFrame::RelayServerName());
    if (!socket.waitForConnected(2000))
        return "not connected";
    socket.write(record);
    socket.flush();
    QByteArray reply;
    const bool replied = QTest::qWaitFor([&] {
        reply += socket.readAll();
        return !reply.isEmpty();
    });
    return replied ? reply : QByteArray("no reply");
}

TEST_F(MainFrameTest, RelayTakesNumberMessagesFromOtherProcessesOnly) {
    StartFrame();
    const std::string record = MakeRelayRecord(frame_messages::kSetRecentFileCount, 9, 0);
    EXPECT_EQ(Relay(QByteArray(record.data(), static_cast<qsizetype>(record.size()))), "1");
    EXPECT_EQ(frame->RecentFiles().GetDisplayCount(), 9);

    std::string longer = record + std::string(4, '\0');
    longer[8] = 20;
    EXPECT_EQ(Relay(QByteArray(longer.data(), static_cast<qsizetype>(longer.size()))), "0");
    const std::string address = MakeRelayRecord(frame_messages::kStatusPrompt, 1, 12345);
    EXPECT_EQ(Relay(QByteArray(address.data(), static_cast<qsizetype>(address.size()))), "0");
    EXPECT_EQ(frame->StatusPaneText(), "");
}

TEST_F(MainFrameTest, DroppedFilesOpenInOrderUnlessAFileIsBeingRead) {
    StartFrame();
    std::vector<std::string> opened;
    daReadFileListHook() = [&opened](const std::vector<std::string> &files) { opened = files; };
    const auto drop = [&] { frame->OnDropFiles({"/data/b.yvd", "/data/a.tin"}); };
    daReadInProgressCount() = 1;
    drop();
    EXPECT_TRUE(opened.empty());
    daReadInProgressCount() = 0;
    drop();
    EXPECT_EQ(opened, (std::vector<std::string>{"/data/b.yvd", "/data/a.tin"}));
}

} // namespace
