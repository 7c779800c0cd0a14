#include "source/Main/ui/MdiApp.h"

#include "shared/mfc/ResourceText.h"

#include "Shared1/filesystem/ExecutableFolder.h"
#include "Shared1/fonts/Font.h"
#include "Shared1/latlon/ui/InstallProjectionDialogs.h"
#include "Shared1/mfc/controls/BusyState.h"
#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/KeyState.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/OpenGLLibraryChoice.h"
#include "Shared1/mfc/controls/SplashWnd.h"
#include "Shared1/opengl/ui/BmpToGlBits.h"
#include "Shared1/settings/Profile.h"
#include "Shared1/sys_utils/CrashReporter.h"
#include "Shared1/sys_utils/ProcessRunner.h"
#include "Shared1/sys_utils/RemoteDesktopWatcher.h"
#include "Shared1/util/Random15.h"
#include "shared/mfc/AppServices.h"
#include "source/Main/ui/MainYVDFrame.h"
#include "source/display/ui/CDlgDisplayChoices.h"
#include "source/display/ui/CDlgFilmLoopClock.h"
#include "source/display/ui/CDlgSelectEnclosingFeaturePolygons.h"
#include "source/display/ui/CPshFilmLoop.h"
#include "source/display/ui/dpInstallDragInput.h"
#include "source/display/ui/seInstallSelectionBoxDrag.h"
#include "source/display/ui/seInstallSelectionLineTrack.h"
#include "source/projectfiles/daProjectFiles.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSocketNotifier>
#include <QTranslator>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <ctime>
#include <exception>
#include <filesystem>

namespace zyl {

namespace {

CMdiApp *&TheApp() {
    static CMdiApp *app = nullptr;
    return app;
}

// An exception escaping an event handler is reported like a crash.
class GuardedApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &error) {
            sys_utils::ReportFatalException(error.what());
        } catch (...) {
            sys_utils::ReportFatalException(nullptr);
        }
    }
};

constexpr int kCloseMainWindowMessage = 1124;
int g_terminationPipe[2] = {-1, -1};

void TerminationSignalHandler(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_terminationPipe[1], &byte, 1);
}
constexpr int kEnableMainMenuMessage = 1125;

std::string ProgramPath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

} // namespace

CMdiApp::CMdiApp(int &argc, char **argv) {
    TheApp() = this;
    if (!QApplication::instance()) {
        QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        m_ownApplication = std::make_unique<GuardedApplication>(argc, argv);
        // Qt takes the user's locale; numbers are read and written in "C".
        std::setlocale(LC_NUMERIC, "C");
    }
    std::vector<std::string> arguments{ProgramPath()};
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    appSetArguments(std::move(arguments));
}

CMdiApp::~CMdiApp() {
    sys_utils::MinimizeMainWindowHook() = nullptr;
    m_frame.reset();
    UnloadLanguage();
    if (TheApp() == this)
        TheApp() = nullptr;
}

CMdiApp *CMdiApp::Get() { return TheApp(); }

bool CMdiApp::InitInstance() {
    m_splash = StartSplash();
    appInstallCrashReporter();
    util::SeedRand15(static_cast<unsigned>(static_cast<std::uint32_t>(std::time(nullptr)) >> 1));
    LoadLanguage();
    InstallKeyStateHooks();
    InstallGraphicsWindowHooks();
    seInstallSelectionBoxDrag();
    seInstallEnclosingPolygonsChooser();
    flmInstallFilmLoopClockDialog();
    flmInstallFilmLoopWizard();
    dpInstallSoilLandUseDispOpts();
    dpInstallDragInput();
    seInstallSelectionLineTrack();
    opengl::InstallGlBitsClipboard();
    InstallBusyCursorHooks();
    InstallProjectionDialogs();
    if (const std::string error = mfc::LoadProgramResourceText(); !error.empty()) {
        mfc::ShowMessage(3, error);
        return false;
    }

    m_frame = std::make_unique<CMainYVDFrame>();
    CMainFrame::SetMainFrame(m_frame.get());
    sys_utils::MinimizeMainWindowHook() = [this] {
        if (m_frame)
            m_frame->showMinimized();
    };
    if (m_frame->OnCreate() == -1) {
        m_frame.reset();
        return false;
    }
    // The software library loads only into a fresh process.
    if (m_frame->SoftwareOpenGLRequested())
        RestartWithSoftwareOpenGL();
    const std::string startFolder = settings::GetProfileString("MainFrame", "startdir", "");
    if (!startFolder.empty()) {
        std::error_code ignored;
        std::filesystem::current_path(startFolder, ignored);
    }
    if (!m_frame->CreateGraphicsWindow()) {
        mfc::ShowMessage(3, "YVD cannot create its graphics window: OpenGL is not available on "
                            "this display.");
        m_exitCode = 1;
        m_frame.reset();
        return false;
    }
    appInitDisplay();
    if (m_frame->PostCreateStartup() == 0) {
        m_frame.reset();
        return false;
    }
    sys_utils::RemoteDesktopWatcher::Get().Start();
    CloseOnTerminationSignals();
    if (m_frame->GetShowCommand() == 3)
        m_frame->showMaximized();
    else
        m_frame->show();
    if (m_splash) {
        m_splash->Close();
        m_splash.reset();
    }
    return true;
}

int CMdiApp::Run() {
    m_exitCode = QApplication::exec();
    return m_exitCode;
}

bool CMdiApp::SaveAllModified() { return daReadInProgressCount() <= 0; }

void CMdiApp::OnThreadMessage(int message, std::intptr_t wParam) {
    if (message == kCloseMainWindowMessage) {
        if (m_frame)
            QMetaObject::invokeMethod(m_frame.get(), "close", Qt::QueuedConnection);
        UnloadLanguage();
    } else if (message == kEnableMainMenuMessage && m_frame) {
        const bool enable = (wParam & 0xFFFF) != 0;
        for (QAction *item : m_frame->menuBar()->actions())
            item->setEnabled(enable);
    }
}

void CMdiApp::CloseOnTerminationSignals() {
    if (g_terminationPipe[0] < 0 && ::pipe2(g_terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier =
        new QSocketNotifier(g_terminationPipe[0], QSocketNotifier::Read, m_frame.get());
    QObject::connect(notifier, &QSocketNotifier::activated, m_frame.get(), [this] {
        char drained[16];
        while (::read(g_terminationPipe[0], drained, sizeof drained) > 0) {
        }
        OnThreadMessage(kCloseMainWindowMessage, 0);
    });
    struct sigaction action {};
    action.sa_handler = TerminationSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

void CMdiApp::LoadLanguage() {
    const std::string name = settings::GetProfileString("Language", "Other", "");
    if (name.empty())
        return;
    auto translator = std::make_unique<QTranslator>();
    const QString folder =
        QString::fromStdString(zyl_filesystem::ExecutableFolder() + "translations");
    // The value is a base name: anything that reaches outside the folder is refused.
    if (name.find('/') != std::string::npos ||
        !translator->load(QString::fromStdString(name), folder))
        return;
    QApplication::installTranslator(translator.get());
    m_language = std::move(translator);
}

void CMdiApp::UnloadLanguage() {
    if (!m_language)
        return;
    QApplication::removeTranslator(m_language.get());
    m_language.reset();
}

} // namespace zyl

bool appInitDisplay() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    zyl::InitDefaultLogFont(screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY()))
                                   : 96);
    return true;
}
