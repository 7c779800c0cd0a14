#pragma once

#include <cstdint>
#include <memory>

class CMainYVDFrame;
class QApplication;
class QTranslator;

namespace zyl {

class CSplashWnd;

// The program's application object: the start-up of the process in its
// fixed order, the event loop, and the refusal to close while a file is
// being read. It makes the QApplication unless one exists already.
class CMdiApp {
  public:
    CMdiApp(int &argc, char **argv);
    ~CMdiApp();
    CMdiApp(const CMdiApp &) = delete;
    CMdiApp &operator=(const CMdiApp &) = delete;

    static CMdiApp *Get();

    // False ends the process before the event loop, with ExitCode().
    bool InitInstance();
    // The event loop; answers the process's exit code.
    int Run();
    int ExitCode() const { return m_exitCode; }
    // False while a file is being read: the close is refused.
    static bool SaveAllModified();

    // Messages to the application: 1124 closes the main window and unloads
    // the language file; 1125 enables (low word of wParam not 0) or disables
    // every top-level item of the main menu.
    void OnThreadMessage(int message, std::intptr_t wParam);

    CMainYVDFrame *Frame() const { return m_frame.get(); }

  private:
    // SIGTERM and SIGINT close the main window as the user would.
    void CloseOnTerminationSignals();
    void LoadLanguage();
    void UnloadLanguage();

    std::unique_ptr<QApplication> m_ownApplication;
    std::unique_ptr<CSplashWnd> m_splash;
    std::unique_ptr<QTranslator> m_language;
    std::unique_ptr<CMainYVDFrame> m_frame;
    int m_exitCode = 0;
};

} // namespace zyl

// The display set-up after the graphics window exists: the default font
// description (Arial, 8 points at the screen's vertical resolution). Always
// true.
bool appInitDisplay();
