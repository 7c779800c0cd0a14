#pragma once

#include "Shared1/mfc/controls/RecentFileListZyl.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QCloseEvent;
class QLocalServer;
class QLocalSocket;
class QMdiArea;
class QMenu;
class QTimer;

namespace zyl {

// The base of the program's main window: an MDI area for the graphics and
// plot windows, a status bar with one prompt pane, module menus loaded by
// number from the resource tables, the recent-file list, the rule that no
// command runs while the program is busy, the rebuild of a graphics window
// whose OpenGL context was lost, and the window state kept at close. Exactly
// one frame exists; it answers the frame messages of the whole program.
class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    CMainFrame();
    ~CMainFrame() override;

    // The first frame registered is the program's frame.
    static void SetMainFrame(CMainFrame *frame);
    static CMainFrame *GetMainFrame();
    static void IncrementGraphicsWindowCount();
    static void DecrementGraphicsWindowCount();
    static int GetGraphicsWindowCount();
    // In 150 ms the frame tiles its MDI children, unless the active one is
    // maximized then: a plot window opened beside the graphics window.
    static void StartTileTimer();

    // The window's creation: placement, status bar, toolbars; -1 refuses it.
    virtual int OnCreate();
    // 3 maximized or 9 restored, as the window was at its last close.
    int GetShowCommand() const { return m_showCommand; }
    // Whether the system's OpenGL library draws (not the software one).
    bool IsUsingSystemOpenGL() const { return m_usingSystemOpenGL; }
    // The OpenGL library mode (see OpenGLLibraryChoice.h); creation may change it.
    void SetOpenGLMode(int mode) { m_openGLMode = mode; }
    int GetOpenGLMode() const { return m_openGLMode; }
    // Creation chose the software library, which takes a restart to load.
    bool SoftwareOpenGLRequested() const { return m_softwareOpenGLRequested; }

    virtual void RecreateGraphicsWindow() = 0;
    virtual void InvalidateDisplay() = 0;
    virtual void CreateToolbars() {}
    virtual bool CreateGraphicsWindow() { return false; }
    virtual void OpenRecentFile(const std::string &) {}
    // 0 when the menu "MAINMENU<number>" was loaded, 1 when not.
    virtual int LoadModuleMenu(int number);
    int GetMenuNumber() const { return m_menuNumber; }
    // 0 when the module's tool bar "TB_DYNTOOLS<number>" is shown, 1 when not.
    virtual int ShowDynamicToolbar(int number);
    virtual int PostCreateStartup() { return 1; }

    // A frame message (see FrameMessages.h) and its answer.
    virtual std::intptr_t OnFrameMessage(int message, std::intptr_t wParam, std::intptr_t lParam);
    // A menu command (code 0) or accelerator (code 1): true when handled.
    // Nothing runs while a busy scope is open.
    bool OnCommand(int command, int code = 0);

    QMdiArea *MdiArea() const { return m_mdiArea; }
    // The prompt pane's text, as shown.
    QString StatusPaneText() const;
    bool IsStatusPromptHeld() const { return m_promptHeld; }
    CRecentFileListZyl &RecentFiles() { return m_recentFiles; }
    // Fills the File menu's recent entries from the list, dropping the files
    // that are gone (as when the menu opens).
    void UpdateRecentFileMenu();
    QMenu *FileMenu() const;

    // The relay's local socket for this user (a path in the settings folder).
    static QString RelayServerName();

  protected:
    // The command routing of the derived frame; true when handled.
    virtual bool DispatchCommand(int command);
    // The close: marks the program closing and keeps the window state in
    // the profile; false refuses the close.
    virtual bool OnClose();
    void closeEvent(QCloseEvent *event) override;

  private:
    void CreateStatusBar();
    void ChooseOpenGL();
    void RestorePlacement();
    void ShowStatusPrompt(const std::string &text, bool red);
    void EnsureRecentPlaceholder();
    void RebuildAfterLostContext();
    void StartRelay();
    void TakeRelayRecord(QLocalSocket *socket);
    void TileChildren();

    QMdiArea *m_mdiArea = nullptr;
    QLabel *m_statusPane = nullptr;
    QLocalServer *m_relay = nullptr;
    QTimer *m_tileTimer = nullptr;
    CRecentFileListZyl m_recentFiles;
    int m_menuNumber = -1;
    int m_showCommand = 3;
    int m_graphicsWindowCount = 0;
    bool m_promptHeld = false;
    int m_openGLMode = 2;
    bool m_usingSystemOpenGL = true;
    bool m_softwareOpenGLRequested = false;
};

} // namespace zyl

// 1 while the main frame object exists.
unsigned char *MainFrameAliveFlag();
