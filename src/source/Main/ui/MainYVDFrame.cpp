#include "source/Main/ui/MainYVDFrame.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/filesystem/ExecutableFolder.h"
#include "Shared1/logging/LogMessage.h"
#include "Shared1/mfc/controls/AppCursors.h"
#include "Shared1/mfc/controls/KeyState.h"
#include "Shared1/mfc/controls/MenuFunctions.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/MouseMessageLog.h"
#include "Shared1/mfc/controls/ScreenSize.h"
#include "Shared1/opengl/View.h"
#include "Shared1/settings/SettingsFile.h"
#include "Shared1/sys_utils/CrashReporter.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/ui/GlCanvasWidget.h"
#include "shared/mfc/AppServices.h"
#include "shared/mfc/FrameMessages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/mfc/ResourceTables.h"
#include "shared/xyseries/xySeries.h"
#include "source/Feature/CoverageType.h"
#include "source/GisToCoverage/giSuperFile.h"
#include "source/Main/AboutBox.h"
#include "source/Main/CommandLine.h"
#include "source/Main/FramePanes.h"
#include "source/Main/FrameSenders.h"
#include "source/Main/YvdCallbacks.h"
#include "source/Main/frameCurrentModule.h"
#include "source/Main/frameModules.h"
#include "source/Main/frameSelectTool.h"
#include "source/Main/frameStartupSteps.h"
#include "source/Main/ui/ActionCmdUI.h"
#include "source/Main/ui/CommonCommands.h"
#include "source/Main/ui/MainGraphicsWindow.h"
#include "source/Main/ui/MdiApp.h"
#include "source/Main/ui/MenuBitmaps.h"
#include "source/Main/ui/ModelComboBox.h"
#include "source/Main/ui/TinCommands.h"
#include "source/Main/ui/ToolbarIdleUpdate.h"
#include "source/Preferences/prefCheckForUpdates.h"
#include "source/Preferences/prefOpenGLOption.h"
#include "source/Preferences/stSettingsFile.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFrameAll.h"
#include "source/display/seClearAllSelections.h"
#include "source/projectfiles/daProjectFiles.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/web/webCheckForUpdates.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>
#include <QToolBar>

#include <filesystem>
#include <memory>

namespace {
constexpr int kDebugCommand = 41546;

bool &QuitConfirmed() {
    static bool confirmed = false;
    return confirmed;
}

// The maker's release list; its host is a value of the build, which this
// build leaves out (the release check reads nothing yet).
constexpr const char *kReleaseFeed = "/zyl/YVD_releases_by_date_xml";
constexpr int kReleaseFeedNumber = 6663;

// The menu of the frame's bars, shown on a right-click over one of them.
constexpr int kFrameBarsMenu = 477;

bool IsInFrameControlBar(const QWidget &widget) {
    for (const QWidget *w = &widget; w; w = w->parentWidget())
        if (qobject_cast<const QToolBar *>(w) || qobject_cast<const QDockWidget *>(w))
            return true;
    return false;
}

// The answers of AskYesNoCancel (Cancel -1).
constexpr int kAnswerYes = 1;
constexpr int kAnswerNo = 0;
} // namespace

std::string frameGetExePath() { return zyl_filesystem::ExecutableFolder(); }

bool frameQuitConfirmedFlag(bool value, bool set) {
    if (set)
        QuitConfirmed() = value;
    return QuitConfirmed();
}

CMainYVDFrame::CMainYVDFrame() {
    frameCurrentModuleHook() = [] { return frameModuleState(); };
    frameStripDebugMenuItemHook() = [this] { RemoveMenuCommands(menuBar(), {kDebugCommand}); };
    // The start-up's switch to its first module then runs every step.
    frameInitModuleState(4);
    frameSetRiverModel(1, false);
    auto context = std::make_shared<zyl::UpdateRuleContext>();
    context->currentModule = [] { return frameModuleState(); };
    context->barVisible = [this](int command) { return m_bars.IsBarVisible(command); };
    context->closing = [] { return IsAppClosing(); };
    context->busyCount = [] { return zyl::feedback::BusyScope::Count; };
    context->currentTool = [] { return frameGetCurrentTool(); };
    context->selectTool = [](int tool) { frameSelectTool(tool); };
    frameToolWindowHooks().setCursor = [](int kind) { appSetGraphicsCursor(kind); };
    frameToolWindowHooks().eraseWindow = [] {
        if (zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent())
            window->Canvas().update();
    };
    RegisterCommonCommands(m_router, context, this);
    RegisterTinCommands(m_router);
    CreateAccelerators();
}

void CMainYVDFrame::CreateAccelerators() {
    const auto *table =
        zyl::mfc::ProgramResources().FindAccelerators(zyl::mfc::ResourceTables::NumberName(1));
    if (!table)
        return;
    for (const zyl::mfc::Accelerator &accelerator : *table) {
        int key = QtKeyOfVirtualKey(static_cast<int>(accelerator.key));
        if (key == 0)
            continue;
        key |= accelerator.modifiers & 0x4 ? static_cast<int>(Qt::SHIFT) : 0;
        key |= accelerator.modifiers & 0x8 ? static_cast<int>(Qt::CTRL) : 0;
        key |= accelerator.modifiers & 0x10 ? static_cast<int>(Qt::ALT) : 0;
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        const int command = accelerator.command;
        connect(shortcut, &QShortcut::activated, this, [this, command] { OnCommand(command, 1); });
    }
}

void CMainYVDFrame::CreateToolbars() {
    m_bars.frameCreateControlBars(this, [this](int command) { OnCommand(command); });
    m_toolbarUpdate = new ToolbarIdleUpdate(*this, m_router);
}

int CMainYVDFrame::ShowDynamicToolbar(int module) { return m_bars.frameShowModuleToolBar(module); }

int CMainYVDFrame::LoadModuleMenu(int number) {
    const int answer = CMainFrame::LoadModuleMenu(number);
    if (answer != 0)
        return answer;
    for (QAction *title : menuBar()->actions()) {
        QMenu *menu = title->menu();
        if (!menu)
            continue;
        title->setEnabled(!menu->actions().isEmpty());
        QList<QMenu *> levels = menu->findChildren<QMenu *>();
        levels << menu;
        for (QMenu *level : levels)
            connect(level, &QMenu::aboutToShow, this, [this, level] {
                UpdateMenuCommandUI(
                    [this](int command, QAction &item) {
                        ActionCmdUI ui({&item});
                        m_router.Update(command, ui);
                    },
                    level);
            });
    }
    frameSetMenuBitmaps();
    return 0;
}

CMainYVDFrame::~CMainYVDFrame() {
    frameCurrentModuleHook() = nullptr;
    frameStripDebugMenuItemHook() = nullptr;
    frameToolWindowHooks() = {};
}

int CMainYVDFrame::OnCreate() {
    int width = 0, height = 0;
    appGetScreenSize(width, height);
    if (width <= 800 || height <= 600) {
        zyl::mfc::ShowMessage(
            3, "Your screen resolution is less than or equal to 800 x 600.  You need "
               "to increase your screen resolution to run YVD.");
        return -1;
    }
    SetOpenGLMode(prefGetOpenGLOption());
    if (CMainFrame::OnCreate() == -1)
        return -1;
    prefSetOpenGLOption(GetOpenGLMode());
    frameSetRecentFileCount(5);
    if (frameCreateStartup() == 1)
        return -1;
    frameSetMenuBitmaps();
    return 0;
}

void CMainYVDFrame::frameSetMenuBitmaps() { frameApplyMenuBitmaps(menuBar()); }

int CMainYVDFrame::frameCreateStartup() {
    setAcceptDrops(true);
    QCoreApplication::instance()->installEventFilter(this);
    const std::string logPath = zyl::sys_utils::CrashReportFolder() + "yvdlog.txt";
    zyl::logging::LogMessage(nullptr, logPath.c_str());
    if (appGetArgumentCount() > 1) {
        std::vector<std::string> arguments;
        for (int i = 0; i < appGetArgumentCount(); ++i)
            arguments.push_back(appGetArgument(i));
        if (frameParseCommandLine(arguments))
            return 1;
    }
    std::string settingsPath;
    stReadSettingsFile(settingsPath, "", "YVD101.INI");
    stSetSettingsPath(settingsPath);
    if (feCoverageList().count == 0) {
        feInitCoverageList(nullptr, true);
        if (zyl::coveragerec *drainage = feGetCoverageOfType(0, nullptr))
            drainage->SetName("Drainage");
    }
    gnRemoveStaleTempFolders();
    return 0;
}

bool CMainYVDFrame::CreateGraphicsWindow() {
    auto *window = new CMainGraphicsWindow;
    if (!window->Create("YVD", MdiArea())) {
        delete window;
        return false;
    }
    m_graphicsWindow = window;
    window->showMaximized();
    return true;
}

void CMainYVDFrame::RecreateGraphicsWindow() {
    if (m_graphicsWindow) {
        MdiArea()->removeSubWindow(m_graphicsWindow);
        delete m_graphicsWindow;
        m_graphicsWindow = nullptr;
    }
    CreateGraphicsWindow();
}

void CMainYVDFrame::InvalidateDisplay() { dpSetDisplayFlag(0, true); }

int CMainYVDFrame::PostCreateStartup() {
    if (m_graphicsWindow) {
        m_graphicsWindow->Render();
        m_graphicsWindow->SetBackgroundColor(0x000000);
        m_graphicsWindow->EnableRedraw();
    }
    zyl::logging::Callbacks::Install(std::make_unique<mainYVD::YvdCallbacks>());
    xySetReuseOnRead(true);
    frameLoadRainfallDistributions();
    // The start module of the command line, else the terrain data module.
    const int startModule = frameCommandLineRequests().startModule;
    frameSetCurrentModule(startModule >= 0 ? startModule : 0);
    CommandLineRequests &requests = frameCommandLineRequests();
    if (!requests.openFiles.empty()) {
        std::error_code error;
        const std::filesystem::path first(requests.openFiles.front());
        if (first.has_parent_path())
            std::filesystem::current_path(first.parent_path(), error);
        daReadFileList(requests.openFiles);
        requests.openFiles.clear();
    }
    frameRunGsshaAnimationRequest(requests);
    for (const std::string &superFile : requests.superFiles)
        if (giImportYVDSuperfile(superFile))
            dpFrameAll();
    requests.superFiles.clear();
    m_releaseCheckRunning = true;
    const int checkChoice = webCheckForUpdates(kReleaseFeed, kReleaseFeedNumber,
                                               prefGetCheckForUpdates(), m_releaseCheckRunning);
    if (checkChoice != -1)
        prefSetCheckForUpdates(checkChoice != 0);
    m_releaseCheckRunning = false;
    RequestGraphicsRefresh();
    m_startupFinished = true;
    return 1;
}

void CMainYVDFrame::OpenRecentFile(const std::string &path) { daReadFileList({path}); }

bool CMainYVDFrame::frameConfirmQuit() {
    if (GetProjectModifiedFlag(1) == 0)
        return true;
    const int answer = zyl::mfc::AskYesNoCancel(
        2, "Do you want to save the changes you made to the project before quitting YVD?");
    if (answer == kAnswerYes)
        return daSaveProjectAs();
    return answer == kAnswerNo;
}

void CMainYVDFrame::frameNewProject() {
    if (GetProjectModifiedFlag(1) != 0) {
        const int answer =
            zyl::mfc::AskYesNoCancel(2, "Do you want to save the changes you made to the project?");
        if (answer == kAnswerYes)
            daSaveProjectAs();
        if (answer != kAnswerNo)
            return;
    }
    const zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    seClearAllSelections(false);
    daDeleteAllData(0);
    SetProjectModifiedFlag(1, false);
    dpFrameAll();
    frameShowItemProperties(nullptr);
    frameLoadRainfallDistributions();
    RequestGraphicsRefresh();
}

void CMainYVDFrame::frameDeleteAllData() {
    seClearAllSelections(true);
    daDeleteAllData(-1);
    appMarkClosing();
}

std::intptr_t CMainYVDFrame::OnFrameMessage(int message, std::intptr_t wParam,
                                            std::intptr_t lParam) {
    if (frameHandlePaneMessage(message, wParam, lParam))
        return 0;
    switch (message) {
    case frame_messages::kHasGraphicsWindow:
        return m_graphicsWindow != nullptr ? 1 : 0;
    case frame_messages::kRequestNewProject:
        frameNewProject();
        return 1;
    case frame_messages::kRequestModelCombo:
        if (CModelComboBox *combo = m_bars.ModelCombo())
            combo->frameFillModelCombo();
        return 0;
    case frame_messages::kRequestModelIndex:
        if (CModelComboBox *combo = m_bars.ModelCombo())
            combo->frameSelectModelIndex(static_cast<int>(wParam));
        return 0;
    default:
        return CMainFrame::OnFrameMessage(message, wParam, lParam);
    }
}

bool CMainYVDFrame::DispatchCommand(int command) {
    return m_router.Dispatch(command) != zyl::CommandRouter::Outcome::Unknown;
}

bool CMainYVDFrame::OnClose() {
    // A file being read must finish before anything is asked or deleted.
    if (!zyl::CMdiApp::SaveAllModified())
        return false;
    if (!frameConfirmQuit())
        return false;
    frameQuitConfirmedFlag(true, true);
    stWriteSettingsFile();
    frameDeleteAllData();
    return CMainFrame::OnClose();
}

bool CMainYVDFrame::eventFilter(QObject *watched, QEvent *event) {
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && widget->window() == this) {
        if (const auto message = MouseWindowMessage(*event, *watched)) {
            // An event that no widget takes passes on to the parents: log it once.
            const auto timestamp = static_cast<QInputEvent *>(event)->timestamp();
            if (event != m_lastLoggedEvent || timestamp != m_lastLoggedTime)
                zyl::logging::LogMessage(&*message, nullptr);
            m_lastLoggedEvent = event;
            m_lastLoggedTime = timestamp;
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton &&
            IsInFrameControlBar(*widget)) {
            const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            if (ShowPopupMenu(kFrameBarsMenu, this, at.x(), at.y(), false, {}, nullptr,
                              [this](int command) { OnCommand(command); }) != 0)
                return true;
        }
    }
    return CMainFrame::eventFilter(watched, event);
}

QMenu *CMainYVDFrame::createPopupMenu() {
    // The bars menu of the resources takes the place of Qt's own list.
    return nullptr;
}

void CMainYVDFrame::dragEnterEvent(QDragEnterEvent *event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainYVDFrame::dropEvent(QDropEvent *event) {
    std::vector<std::string> files;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            files.push_back(url.toLocalFile().toStdString());
    event->acceptProposedAction();
    OnDropFiles(files);
}

void CMainYVDFrame::OnDropFiles(const std::vector<std::string> &files) {
    if (daReadInProgressCount() > 0 || files.empty())
        return;
    daReadFileList(files);
}
