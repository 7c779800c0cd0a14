#include "Shared1/mfc/controls/MainFrame.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/logging/LogMessage.h"
#include "Shared1/mfc/controls/BusyState.h"
#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/KeepOnScreen.h"
#include "Shared1/mfc/controls/MenuFunctions.h"
#include "Shared1/mfc/controls/OpenGLLibraryChoice.h"
#include "Shared1/mfc/controls/PlotWindow.h"
#include "Shared1/opengl/View.h"
#include "Shared1/settings/ConfigFolder.h"
#include "Shared1/settings/Profile.h"
#include "Shared1/sys_utils/RemoteDesktopWatcher.h"
#include "Shared1/util/DebugConsole.h"
#include "shared/graphics/ui/GlCanvasWidget.h"
#include "shared/mfc/AppServices.h"
#include "shared/mfc/CommandPromptTable.h"
#include "shared/mfc/CopyDataRelay.h"
#include "shared/mfc/FrameMessages.h"
#include "shared/mfc/FrameStatusText.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/mfc/ResourceTables.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <filesystem>
#include <unistd.h>

namespace zyl {

namespace {
constexpr int kFirstRecentCommand = 49168;
constexpr const char *kMainFrameSection = "MainFrame";
constexpr const char *kRelayBufferProperty = "relayBuffer";

CMainFrame *&RegisteredFrame() {
    static CMainFrame *frame = nullptr;
    return frame;
}

bool IsRecentFileCommand(int command) {
    return command >= kFirstRecentCommand &&
           command < kFirstRecentCommand + CRecentFileListZyl::kSize;
}

} // namespace

CMainFrame::CMainFrame() : m_mdiArea(new QMdiArea) {
    setCentralWidget(m_mdiArea);
    *MainFrameAliveFlag() = 1;
    m_recentFiles.ReadList();
    FrameMessageHook() = [this](int message, std::intptr_t wParam, std::intptr_t lParam) {
        return OnFrameMessage(message, wParam, lParam);
    };
    FrameStatusTextHook() = [this](const std::string &text) {
        OnFrameMessage(frame_messages::kSetMessageString, 0,
                       reinterpret_cast<std::intptr_t>(&text));
    };
}

CMainFrame::~CMainFrame() {
    FrameMessageHook() = nullptr;
    FrameStatusTextHook() = nullptr;
    *MainFrameAliveFlag() = 0;
    if (RegisteredFrame() == this)
        RegisteredFrame() = nullptr;
}

void CMainFrame::SetMainFrame(CMainFrame *frame) {
    if (!RegisteredFrame())
        RegisteredFrame() = frame;
}

CMainFrame *CMainFrame::GetMainFrame() { return RegisteredFrame(); }

void CMainFrame::IncrementGraphicsWindowCount() {
    if (CMainFrame *frame = RegisteredFrame())
        ++frame->m_graphicsWindowCount;
}

void CMainFrame::DecrementGraphicsWindowCount() {
    if (CMainFrame *frame = RegisteredFrame())
        --frame->m_graphicsWindowCount;
}

int CMainFrame::GetGraphicsWindowCount() {
    return RegisteredFrame() ? RegisteredFrame()->m_graphicsWindowCount : 0;
}

void CMainFrame::StartTileTimer() {
    CMainFrame *frame = RegisteredFrame();
    if (!frame)
        return;
    if (!frame->m_tileTimer) {
        frame->m_tileTimer = new QTimer(frame);
        frame->m_tileTimer->setSingleShot(true);
        connect(frame->m_tileTimer, &QTimer::timeout, frame, &CMainFrame::TileChildren);
    }
    frame->m_tileTimer->start(150);
}

void CMainFrame::TileChildren() {
    const QMdiSubWindow *active = m_mdiArea->activeSubWindow();
    if (!active || !active->isMaximized())
        m_mdiArea->tileSubWindows();
}

int CMainFrame::OnCreate() {
    RestorePlacement();
    mfc::KeepOnScreen(this);
    CreateStatusBar();
    mfc::OpenDebugConsole();
    ChooseOpenGL();
    CreateToolbars();
    StartRelay();
    return 0;
}

void CMainFrame::RestorePlacement() {
    const int left = settings::GetProfileInt(kMainFrameSection, "left", -1);
    const int top = settings::GetProfileInt(kMainFrameSection, "top", -1);
    const int right = settings::GetProfileInt(kMainFrameSection, "right", -1);
    const int bottom = settings::GetProfileInt(kMainFrameSection, "bottom", -1);
    if (right > 10 && bottom > 10)
        setGeometry(left, top, right - left, bottom - top);
    m_showCommand = settings::GetProfileInt(kMainFrameSection, "maximized", 0) == 0 ? 9 : 3;
}

void CMainFrame::CreateStatusBar() {
    m_statusPane = new QLabel;
    m_statusPane->setToolTip("Selection Info");
    statusBar()->addWidget(m_statusPane, 1);
}

void CMainFrame::ChooseOpenGL() {
    if (UsingSoftwareOpenGL()) {
        m_usingSystemOpenGL = false;
        return;
    }
    std::string extensions;
    const bool queried =
        (m_openGLMode == 0 || m_openGLMode == 1) && QueryOpenGLExtensions(extensions);
    m_usingSystemOpenGL = ChooseOpenGLLibrary(m_openGLMode, extensions, queried, AskOpenGLChoice);
    m_softwareOpenGLRequested = !m_usingSystemOpenGL;
}

QString CMainFrame::StatusPaneText() const {
    return m_statusPane ? m_statusPane->text() : QString();
}

void CMainFrame::ShowStatusPrompt(const std::string &text, bool red) {
    m_statusPane->setStyleSheet(red ? "color: #FF0000" : "color: #000000");
    m_statusPane->setText(QString::fromStdString(text));
    m_statusPane->repaint();
}

std::intptr_t CMainFrame::OnFrameMessage(int message, std::intptr_t wParam, std::intptr_t lParam) {
    switch (message) {
    case frame_messages::kAddRecentFile:
        m_recentFiles.Add(*reinterpret_cast<const std::string *>(wParam));
        m_recentFiles.WriteList();
        EnsureRecentPlaceholder();
        return 0;
    case frame_messages::kEnsureRecentPlaceholder:
        EnsureRecentPlaceholder();
        return 0;
    case frame_messages::kSetRecentFileCount:
        m_recentFiles.SetDisplayCount(static_cast<int>(wParam));
        return 0;
    case frame_messages::kCollectRecentFiles:
        *reinterpret_cast<std::vector<std::string> *>(lParam) = m_recentFiles.Collect();
        return 0;
    case frame_messages::kLoadModuleMenu:
        return LoadModuleMenu(static_cast<int>(wParam));
    case frame_messages::kShowDynamicToolbar:
        return ShowDynamicToolbar(static_cast<int>(wParam));
    case frame_messages::kStatusPrompt:
        if (!m_statusPane || wParam < 0 || wParam > 2)
            return 0;
        m_promptHeld = wParam != 0;
        ShowStatusPrompt(wParam == 0 ? std::string() : reinterpret_cast<const char *>(lParam),
                         wParam == 1);
        return 1;
    case frame_messages::kActivePlot: {
        // The active child when it is a visible plot window: its chart, and
        // its plot id; else none and -1.
        const auto *plot = qobject_cast<const CPlotWindow *>(m_mdiArea->activeSubWindow());
        if (plot && !plot->isVisible())
            plot = nullptr;
        if (auto *plotId = reinterpret_cast<int *>(wParam))
            *plotId = plot ? plot->GetPlotId() : -1;
        return plot ? reinterpret_cast<std::intptr_t>(plot->GetChart()) : 0;
    }
    case frame_messages::kSetMessageString: {
        if (m_promptHeld || !m_statusPane)
            return 0;
        std::string text;
        if (lParam)
            text = *reinterpret_cast<const std::string *>(lParam);
        else if (!FindCommandPrompt(static_cast<int>(wParam), text))
            text = mfc::CommandPrompt(static_cast<int>(wParam));
        ShowStatusPrompt(text, false);
        return 0;
    }
    default:
        return 0;
    }
}

bool CMainFrame::OnCommand(int command, int code) {
    const logging::WindowMessage logged{273,
                                        (static_cast<std::uint64_t>(code) << 16) |
                                            static_cast<std::uint16_t>(command),
                                        0,
                                        {},
                                        0};
    logging::LogMessage(&logged, nullptr);
    if (feedback::BusyScope::Count > 0)
        return true;
    if (sys_utils::RemoteDesktopWatcher::Get().TakeReconnected())
        RebuildAfterLostContext();
    if (IsRecentFileCommand(command)) {
        const std::vector<std::string> entries = m_recentFiles.Collect();
        const auto index = static_cast<std::size_t>(command - kFirstRecentCommand);
        if (index >= entries.size())
            return false;
        OpenRecentFile(entries[index]);
        return true;
    }
    return DispatchCommand(command);
}

bool CMainFrame::DispatchCommand(int) { return false; }

void CMainFrame::RebuildAfterLostContext() {
    CGraphicsWindow *old = CGraphicsWindow::GetCurrent();
    if (!old)
        return;
    const std::uint32_t background = old->GetBackgroundColor();
    const opengl::ViewParameters view = old->GetView().CurrentParameters();
    InvalidateDisplay();
    RecreateGraphicsWindow();
    CGraphicsWindow *rebuilt = CGraphicsWindow::GetCurrent();
    if (!rebuilt)
        return;
    rebuilt->Render();
    rebuilt->EnableRedraw();
    rebuilt->SetBackgroundColor(background);
    rebuilt->GetView().SetCurrentParameters(view);
    RequestGraphicsRefresh();
}

int CMainFrame::LoadModuleMenu(int number) {
    if (number >= 1000)
        return 1;
    const auto *menu = mfc::ProgramResources().FindMenu("MAINMENU" + std::to_string(number));
    if (!menu)
        return 1;
    menuBar()->clear();
    BuildMenuFromResource(menuBar(), *menu, [this](int command) { OnCommand(command); });
    SetDefaultMenu(menuBar());
    if (QMenu *file = FileMenu())
        connect(file, &QMenu::aboutToShow, this, &CMainFrame::UpdateRecentFileMenu);
    m_menuNumber = number;
    OnFrameMessage(frame_messages::kEnsureRecentPlaceholder, 1, 0);
    return 0;
}

int CMainFrame::ShowDynamicToolbar(int number) {
    if (number >= 1000)
        return 1;
    return mfc::ProgramResources().FindToolBar("TB_DYNTOOLS" + std::to_string(number)) ? 0 : 1;
}

QMenu *CMainFrame::FileMenu() const {
    for (QAction *action : menuBar()->actions())
        if (action->menu())
            return action->menu();
    return nullptr;
}

void CMainFrame::EnsureRecentPlaceholder() {
    QMenu *file = FileMenu();
    if (!file)
        return;
    m_recentFiles.ReadList();
    std::string first;
    if (!m_recentFiles.GetDisplayName(0, first))
        return;
    const QList<QAction *> actions = file->actions();
    for (QAction *action : actions)
        if (IsRecentFileCommand(MenuItemCommand(action)))
            return;
    const auto count = actions.size();
    QAction *beforeSeparator = count >= 2 ? actions[count - 2] : nullptr;
    auto *separator = new QAction(file);
    separator->setSeparator(true);
    file->insertAction(beforeSeparator, separator);
    auto *placeholder = new QAction(QString(), file);
    placeholder->setData(kFirstRecentCommand);
    file->insertAction(beforeSeparator, placeholder);
}

void CMainFrame::UpdateRecentFileMenu() {
    QMenu *file = FileMenu();
    if (!file)
        return;
    const int remaining = m_recentFiles.RemoveMissing();
    m_recentFiles.WriteList();
    QAction *anchor = nullptr;
    QAction *separator = nullptr;
    const QList<QAction *> actions = file->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (!IsRecentFileCommand(MenuItemCommand(actions[i])))
            continue;
        if (!anchor) {
            separator = i > 0 && actions[i - 1]->isSeparator() ? actions[i - 1] : nullptr;
            anchor = i + 1 < actions.size() ? actions[i + 1] : nullptr;
            for (qsizetype j = i + 1;
                 j < actions.size() && IsRecentFileCommand(MenuItemCommand(actions[j])); ++j)
                anchor = j + 1 < actions.size() ? actions[j + 1] : nullptr;
        }
        file->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    if (remaining == 0) {
        if (separator) {
            file->removeAction(separator);
            separator->deleteLater();
        }
        return;
    }
    const std::vector<std::string> entries = m_recentFiles.Collect();
    const int shown =
        std::min<int>(static_cast<int>(entries.size()), m_recentFiles.GetDisplayCount());
    for (int i = 0; i < shown; ++i) {
        auto *entry =
            new QAction(QString("&%1 %2").arg(i + 1).arg(QString::fromStdString(entries[i])), file);
        const int command = kFirstRecentCommand + i;
        entry->setData(command);
        connect(entry, &QAction::triggered, this, [this, command] { OnCommand(command); });
        file->insertAction(anchor, entry);
    }
}

QString CMainFrame::RelayServerName() {
    // A socket in the user's settings folder: one per user, and one per
    // scratch settings folder of a test, whatever else runs at the time.
    // Socket paths are limited in length; a long folder falls back to the
    // name by user id in the temporary folder.
    constexpr std::size_t kLongestSocketPath = 100;
    const std::string folder = settings::ConfigFolder();
    const std::string path = folder + "yvd-relay";
    if (!folder.empty() && path.size() < kLongestSocketPath && settings::MakeConfigFolder())
        return QString::fromStdString(path);
    return QString("yvd-relay-%1").arg(::getuid());
}

void CMainFrame::StartRelay() {
    QLocalSocket probe;
    probe.connectToServer(RelayServerName());
    if (probe.waitForConnected(200))
        return; // another running program of this user takes the messages
    QLocalServer::removeServer(RelayServerName());
    m_relay = new QLocalServer(this);
    m_relay->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_relay->listen(RelayServerName()))
        return;
    connect(m_relay, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_relay->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this,
                    [this, socket] { TakeRelayRecord(socket); });
        }
    });
}

void CMainFrame::TakeRelayRecord(QLocalSocket *socket) {
    QByteArray buffer = socket->property(kRelayBufferProperty).toByteArray() + socket->readAll();
    socket->setProperty(kRelayBufferProperty, buffer);
    if (buffer.size() < static_cast<qsizetype>(kRelayHeaderSize))
        return;
    std::uint32_t blockLength = 0;
    std::memcpy(&blockLength, buffer.constData() + 8, sizeof blockLength);
    const bool whole = blockLength <= 64 &&
                       buffer.size() >= static_cast<qsizetype>(kRelayHeaderSize + blockLength);
    if (blockLength <= 64 && !whole)
        return;
    const auto relayed =
        whole
            ? ParseRelayRecord(std::string_view(buffer.constData(), kRelayHeaderSize + blockLength))
            : std::nullopt;
    if (relayed)
        OnFrameMessage(relayed->message, relayed->wParam, relayed->lParam);
    socket->write(relayed ? "1" : "0");
    socket->flush();
    socket->disconnectFromServer();
}

bool CMainFrame::OnClose() {
    appMarkClosing();
    settings::WriteProfileString(kMainFrameSection, "ToolbarState",
                                 saveState().toBase64().toStdString());
    const bool maximized = isMaximized();
    settings::WriteProfileInt(kMainFrameSection, "maximized", maximized ? 1 : 0);
    if (!maximized) {
        const QRect placement = geometry();
        settings::WriteProfileInt(kMainFrameSection, "left", placement.left());
        settings::WriteProfileInt(kMainFrameSection, "top", placement.top());
        settings::WriteProfileInt(kMainFrameSection, "right", placement.left() + placement.width());
        settings::WriteProfileInt(kMainFrameSection, "bottom",
                                  placement.top() + placement.height());
    }
    std::error_code error;
    settings::WriteProfileString(kMainFrameSection, "startdir",
                                 std::filesystem::current_path(error).string());
    return true;
}

void CMainFrame::closeEvent(QCloseEvent *event) {
    if (!IgnoreSystemCommandWhileBusy() && OnClose())
        event->accept();
    else
        event->ignore();
}

} // namespace zyl

unsigned char *MainFrameAliveFlag() {
    static unsigned char alive = 0;
    return &alive;
}
