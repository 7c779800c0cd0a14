#include "source/Main/ui/MainYVDFrame.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/logging/LoggingCallbacks.h"
#include "Shared1/mfc/controls/MenuFunctions.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/PlotWindow.h"
#include "Shared1/mfc/controls/ScreenSize.h"
#include "Shared1/opengl/View.h"
#include "Shared1/opengl/ui/BmpToGlBits.h"
#include "Shared1/settings/ConfigFolder.h"
#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/settings/SettingsFile.h"
#include "Shared1/sys_utils/RemoteDesktopWatcher.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/AppServices.h"
#include "shared/mfc/CommandPromptTable.h"
#include "shared/mfc/CopyDataRelay.h"
#include "shared/mfc/FrameMessages.h"
#include "shared/mfc/FrameStatusText.h"
#include "shared/mfc/ResourceTables.h"
#include "shared/mfc/ResourceText.h"
#include "source/GisToCoverage/giSuperFile.h"
#include "source/Main/CommandLine.h"
#include "source/Main/ZoomBox.h"
#include "source/Main/ui/MainGraphicsWindow.h"
#include "source/Main/ui/frameZoomToBox.h"
#include "source/Preferences/prefCheckForUpdates.h"
#include "source/Preferences/prefCopyScale.h"
#include "source/Preferences/stSettingsFile.h"
#include "source/Preferences/ui/DlgCopyToClipScale.h"
#include "source/display/dpFrameImage.h"
#include "source/projectfiles/daProjectFiles.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/web/webCheckForUpdates.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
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
        daDeleteAllDataHook() = nullptr;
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

// First of the frame's tests: the table is not consulted once a frame has
// closed, and the closing flag is never cleared.
TEST_F(MainFrameTest, CommandPromptsTakeTheCustomTableFirst) {
    StartFrame();
    zyl::mfc::ProgramResources().SetString(40101, "Opens a project\nOpen");
    AddCommandPrompt(40100, "Starts an empty project");
    frame->OnFrameMessage(frame_messages::kSetMessageString, 40100, 0);
    EXPECT_EQ(frame->StatusPaneText(), "Starts an empty project");
    frame->OnFrameMessage(frame_messages::kSetMessageString, 40101, 0);
    EXPECT_EQ(frame->StatusPaneText(), "Opens a project");
}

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

TEST_F(MainFrameTest, LoadedMenusShowTheCommandPicturesWithGreyTransparent) {
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(192, 192, 192));
    picture.setPixel(1, 0, qRgb(255, 0, 0));
    ASSERT_TRUE(
        picture.save(QString::fromStdString((m_profile.Folder().Path() / "593.bmp").string())));
    QDir::addSearchPath("bitmaps", QString::fromStdString(m_profile.Folder().Path().string()));
    StartFrame();
    zyl::mfc::ProgramResources().SetMenu(
        "MAINMENU3", {{"&File", 0, {{"&New", 40100, {}}, {"E&xit", 40093, {}}}}});
    ASSERT_EQ(frame->LoadModuleMenu(3), 0);
    const QList<QAction *> items = frame->FileMenu()->actions();
    ASSERT_EQ(items.size(), 2);
    ASSERT_FALSE(items[0]->icon().isNull()) << "New has picture 593";
    const QImage shown = items[0]->icon().pixmap(2, 1).toImage();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << "light grey is transparent";
    EXPECT_EQ(shown.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_TRUE(items[1]->icon().isNull()) << "Exit has no picture";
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

TEST_F(MainFrameTest, StartupInstallsLoggingCallbacksThatAnswerNo) {
    StartFrame();
    zyl::logging::Callbacks *callbacks = zyl::logging::Callbacks::Get();
    ASSERT_NE(callbacks, nullptr);
    EXPECT_FALSE(callbacks->AskYesNo("Attach the log?"));
}

TEST_F(MainFrameTest, ZoomToASinglePointFramesFourUnitsAroundIt) {
    StartFrame();
    zyl::opengl::View &view = frame->GraphicsWindow()->GetView();
    ZoomBox box{5, 5, 7, 7, 1};
    frameZoomToBox(box);
    EXPECT_EQ(box.xmin, 3);
    EXPECT_EQ(box.xmax, 7);
    EXPECT_EQ(box.ymin, 5);
    EXPECT_EQ(box.ymax, 9);
    const zyl::opengl::ViewParameters &zoomed = view.CurrentParameters();
    EXPECT_NEAR(zoomed.centre.x, 5, 1e-9);
    EXPECT_NEAR(zoomed.centre.y, 7, 1e-9);
    EXPECT_NEAR(std::min(zoomed.width, zoomed.height), 4, 1e-9);

    const zyl::opengl::ViewParameters before = zoomed;
    ZoomBox notValid{0, 100, 0, 100, 0};
    frameZoomToBox(notValid);
    EXPECT_EQ(notValid.xmax, 100) << "an invalid box is left as it is";
    EXPECT_EQ(view.CurrentParameters().width, before.width);
    EXPECT_EQ(view.CurrentParameters().centre.x, before.centre.x);
}

TEST_F(MainFrameTest, TileTimerTilesTheChildrenUnlessTheActiveOneIsMaximized) {
    StartFrame();
    QMdiSubWindow *graphics = frame->GraphicsWindow();
    QMdiSubWindow *plot = frame->MdiArea()->addSubWindow(new QWidget);
    plot->show();
    frame->MdiArea()->setActiveSubWindow(graphics);
    graphics->showMaximized();
    zyl::CMainFrame::StartTileTimer();
    QTest::qWait(300);
    EXPECT_TRUE(graphics->isMaximized());

    graphics->showNormal();
    plot->setGeometry(graphics->geometry());
    frame->MdiArea()->setActiveSubWindow(graphics);
    zyl::CMainFrame::StartTileTimer();
    EXPECT_TRUE(graphics->geometry().intersects(plot->geometry())) << "not before 150 ms";
    QTest::qWait(300);
    EXPECT_FALSE(graphics->geometry().intersects(plot->geometry()));
    EXPECT_FALSE(graphics->geometry().isEmpty());
    EXPECT_FALSE(plot->geometry().isEmpty());
}

TEST_F(MainFrameTest, NewProjectAnsweredNoDeletesTheDataWhileBusy) {
    StartFrame();
    std::vector<std::string> calls;
    daDeleteAllDataHook() = [&calls](int module) {
        calls.push_back("delete " + std::to_string(module) + " busy " +
                        std::to_string(zyl::feedback::BusyScope::Count));
    };
    SetProjectModifiedFlag(1, true);
    answer = zyl::mfc::IDNO;
    frame->frameNewProject();
    EXPECT_EQ(calls, std::vector<std::string>{"delete 0 busy 1"});
    EXPECT_EQ(GetProjectModifiedFlag(1), 0);
    EXPECT_EQ(zyl::feedback::BusyScope::Count, 0);

    calls.clear();
    SetProjectModifiedFlag(1, true);
    answer = zyl::mfc::IDCANCEL;
    frame->frameNewProject();
    EXPECT_TRUE(calls.empty()) << "a cancelled question keeps the data";
    EXPECT_NE(GetProjectModifiedFlag(1), 0);
}

TEST_F(MainFrameTest, CreationReadsTheSettingsFileAndMakesTheDefaultCoverage) {
    stClearModules(false);
    ASSERT_TRUE(stSetIntSetting("Miscellaneous", "fg_stClassicYVDZoom", 1));
    std::string path;
    stReadSettingsFile(path, "", "YVD101.INI");
    ASSERT_TRUE(stWriteSettingsFile());
    stClearModules(false);

    ASSERT_TRUE(CreateFrame());
    ASSERT_EQ(feCoverageList().count, 1) << "the default coverage";
    EXPECT_EQ(feGetCoverageName(feGetActiveCoverage()), "default coverage");
    int wheel = 0;
    EXPECT_TRUE(stGetIntSetting("Miscellaneous", "fg_stClassicYVDZoom", wheel, false, false));
    EXPECT_EQ(wheel, 1);
    EXPECT_EQ(stGetSettingsFolder(), zyl::settings::ConfigFolder());
    stClearModules(false);
}

TEST_F(MainFrameTest, RightClickOnABarShowsTheBarsMenuAndElsewhereNot) {
    zyl::mfc::ProgramResources().SetMenu(
        zyl::mfc::ResourceTables::NumberName(477),
        {{"Bars", 0, {{"Modules", 59392, {}}, {"Macros", 59393, {}}}}});
    StartFrame();
    auto *bar = frame->addToolBar("Modules");
    bar->addAction("Terrain");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    std::vector<QStringList> shown;
    PopupTrackSeam() = [&shown](QMenu &popup, QPoint) -> QAction * {
        QStringList texts;
        for (QAction *item : popup.actions())
            texts << item->text();
        shown.push_back(texts);
        return nullptr;
    };
    QTest::mouseClick(bar, Qt::RightButton);
    QTest::mouseClick(frame->MdiArea()->viewport(), Qt::RightButton);
    QTest::mouseClick(bar, Qt::LeftButton);
    PopupTrackSeam() = nullptr;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], QStringList({"Modules", "Macros"}));
}

TEST_F(MainFrameTest, StartupReadsTheSuperFilesAndFramesAfterEachThatReads) {
    std::vector<std::string> calls;
    giImportYVDSuperfileHook() = [&calls](const std::string &path) {
        calls.push_back("read " + path);
        return path != "broken.sup";
    };
    dpFrameImageHook() = [&calls](int, int, int) { calls.push_back("frame"); };
    frameCommandLineRequests().superFiles = {"basin.sup", "broken.sup", "river.sup"};
    StartFrame();
    giImportYVDSuperfileHook() = nullptr;
    dpFrameImageHook() = nullptr;
    const std::vector<std::string> expected = {"read basin.sup", "frame", "read broken.sup",
                                               "read river.sup", "frame"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(frameCommandLineRequests().superFiles.empty());
}

TEST_F(MainFrameTest, StartupReleaseCheckStoresOnlyAChoiceTheUserMade) {
    const struct {
        int answer;
        bool before, after;
    } cases[] = {{0, true, false}, {1, false, true}, {-1, true, true}, {-1, false, false}};
    for (const auto &c : cases) {
        prefSetCheckForUpdates(c.before);
        std::vector<std::string> calls;
        webCheckForUpdatesHook() = [&calls, &c](const std::string &feed, int number, bool check,
                                                bool &running) {
            calls.push_back(feed + " " + std::to_string(number) + " " + std::to_string(check) +
                            (running ? " running" : " idle"));
            return c.answer;
        };
        StartFrame();
        webCheckForUpdatesHook() = nullptr;
        EXPECT_EQ(calls, std::vector<std::string>{"/zyl/YVD_releases_by_date_xml 6663 " +
                                                  std::to_string(c.before) + " running"});
        EXPECT_EQ(prefGetCheckForUpdates(), c.after) << c.answer;
        frame.reset();
    }
    prefSetCheckForUpdates(true);
}

TEST_F(MainFrameTest, ActivePlotIsTheVisiblePlotWindowThatIsActive) {
    StartFrame();
    int plotId = 7;
    const auto address = reinterpret_cast<std::intptr_t>(&plotId);
    EXPECT_EQ(frame->OnFrameMessage(frame_messages::kActivePlot, address, 0), 0);
    EXPECT_EQ(plotId, -1) << "the graphics window is no plot";

    auto *plot = new zyl::CPlotWindow;
    auto *chart = new QWidget;
    plot->SetChart(chart, 12);
    frame->MdiArea()->addSubWindow(plot);
    plot->show();
    frame->MdiArea()->setActiveSubWindow(plot);
    EXPECT_EQ(frame->OnFrameMessage(frame_messages::kActivePlot, address, 0),
              reinterpret_cast<std::intptr_t>(chart));
    EXPECT_EQ(plotId, 12);
    EXPECT_EQ(frame->OnFrameMessage(frame_messages::kActivePlot, 0, 0),
              reinterpret_cast<std::intptr_t>(chart))
        << "the plot id may be left out";

    plot->hide();
    EXPECT_EQ(frame->OnFrameMessage(frame_messages::kActivePlot, address, 0), 0);
    EXPECT_EQ(plotId, -1);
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
    const QString statusBefore = frame->StatusPaneText();
    EXPECT_EQ(Relay(QByteArray(address.data(), static_cast<qsizetype>(address.size()))), "0");
    EXPECT_EQ(frame->StatusPaneText(), statusBefore);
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

TEST_F(MainFrameTest, CopyToClipboardAsksForTheBitmapScaleUnlessToldNotTo) {
    StartFrame();
    zyl::opengl::InstallGlBitsClipboard();
    QGuiApplication::clipboard()->clear();
    prefSetCopyAskScale(true);
    prefSetCopyScale(1.0);
    int shown = 0;
    zyl::mfc::ModalDialogScript() = [&shown](QDialog &dialog) {
        ++shown;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    frame->OnCommand(40094);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull()) << "Cancel copies nothing";

    zyl::mfc::ModalDialogScript() = [&shown](QDialog &dialog) {
        ++shown;
        auto *scale = qobject_cast<QLineEdit *>(
            zyl::mfc::GetDlgItem(&dialog, CDlgCopyToClipScale::IDC_SCALE));
        scale->selectAll();
        QTest::keyClicks(scale, "2");
        qobject_cast<QCheckBox *>(zyl::mfc::GetDlgItem(&dialog, CDlgCopyToClipScale::IDC_DONT_ASK))
            ->setChecked(true);
        yvd_test::PressOk(dialog);
    };
    frame->OnCommand(40094);
    EXPECT_EQ(prefCopyScale(), 2.0);
    EXPECT_FALSE(prefCopyAskScale());
    int width = 0, height = 0;
    zyl::CGraphicsWindow::GetCurrent()->GetViewSize(width, height);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(2 * width, 2 * height));

    frame->OnCommand(40094);
    EXPECT_EQ(shown, 2) << "not asked again";
    zyl::mfc::ModalDialogScript() = nullptr;
    prefSetCopyAskScale(true);
    prefSetCopyScale(1.0);
}

// Smoke test of the routing: module buttons on the toolbar load the menus of
// the module table, a key and a toolbar button run their commands.
TEST_F(MainFrameTest, ModuleButtonsLoadTheirMenusAndKeysAndButtonsRunCommands) {
    ASSERT_EQ(zyl::mfc::LoadProgramResourceText(), "");
    StartFrame();
    const auto toolbarAction = [this](int command) -> QAction * {
        for (QToolBar *bar : frame->findChildren<QToolBar *>())
            for (QAction *action : bar->actions())
                if (!action->isSeparator() && action->data().toInt() == command)
                    return action;
        return nullptr;
    };
    const QStringList tree{"T&ree"};
    const QStringList hydro{"&Models", "&Calculators", "H&ydrographs"};
    const std::pair<int, QStringList> modules[] = {
        {40011, {"&TIN", "DE&M", "F&lood"}},
        {40338, {"&TIN", "DE&M"}},
        {40007, {"Feature &Objects", "D&rawing Objects", "&Models"}},
        {40008, tree + QStringList{"&HEC-1"} + hydro},
        {40380, {"HEC-&RAS"}},
        {40301, {"D&ata", "&Selection", "&Mapping", "&Images"}},
        {40009, {"Da&ta", "&Grids", "&GSSHA", "H&ydrographs"}},
        {40010, {"Da&ta", "&Interpolation"}},
    };
    for (const auto &[button, middle] : modules) {
        QAction *action = toolbarAction(button);
        ASSERT_NE(action, nullptr) << button;
        action->trigger();
        QStringList titles;
        for (QAction *top : frame->menuBar()->actions())
            titles << top->text();
        EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Display"}) + middle +
                              QStringList({"&Window", "&Help"}))
            << button;
    }
    // The loaded menu's number outlives the frame: leave one the next frame
    // does not start with.
    toolbarAction(40338)->trigger();

    SetProjectModifiedFlag(1, false);
    for (QShortcut *shortcut : frame->findChildren<QShortcut *>())
        if (shortcut->key() == QKeySequence(Qt::CTRL | Qt::Key_R))
            Q_EMIT shortcut->activated();
    EXPECT_NE(GetProjectModifiedFlag(1), 0) << "Ctrl+R refreshes and marks the project modified";
    SetProjectModifiedFlag(1, false);
    toolbarAction(40015)->trigger();
    EXPECT_NE(GetProjectModifiedFlag(1), 0) << "so does the Refresh button";
}
