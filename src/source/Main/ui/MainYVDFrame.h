#pragma once

#include "Shared1/mfc/controls/MainFrame.h"
#include "source/Main/CommandRouter.h"
#include "source/Main/ui/FrameControlBars.h"

#include <string>
#include <vector>

class CMainGraphicsWindow;
class ToolbarIdleUpdate;

// The program's main window: its start-up, the graphics window it holds,
// quitting and File > New.
class CMainYVDFrame : public zyl::CMainFrame {
    Q_OBJECT
  public:
    CMainYVDFrame();
    ~CMainYVDFrame() override;

    // The screen test, the base creation and the start-up that runs inside
    // it; -1 ends the program.
    int OnCreate() override;
    // 0 to go on, 1 when the command line asks the program to end.
    int frameCreateStartup();
    bool CreateGraphicsWindow() override;
    void RecreateGraphicsWindow() override;
    void InvalidateDisplay() override;
    // The start-up once the graphics window exists; the program runs when
    // it answers non-zero.
    int PostCreateStartup() override;
    void OpenRecentFile(const std::string &path) override;
    void frameSetMenuBitmaps();

    // Asks about unsaved changes: true when the quit may go on.
    bool frameConfirmQuit();
    // File > New: asks about unsaved changes and starts an empty project.
    void frameNewProject();
    // Deletes every data object and marks the program closing.
    void frameDeleteAllData();
    // Dropped files open in their order, unless a file is being read.
    void OnDropFiles(const std::vector<std::string> &files);
    bool IsStartupFinished() const { return m_startupFinished; }
    CMainGraphicsWindow *GraphicsWindow() const { return m_graphicsWindow; }

    std::intptr_t OnFrameMessage(int message, std::intptr_t wParam, std::intptr_t lParam) override;
    // Loads the menu, with the pictures of its commands, and keeps its
    // items' states up to date when they show.
    int LoadModuleMenu(int number) override;
    const zyl::CommandRouter &Router() const { return m_router; }
    void CreateToolbars() override;
    int ShowDynamicToolbar(int module) override;
    FrameControlBars &Bars() { return m_bars; }
    ToolbarIdleUpdate *ToolbarUpdate() const { return m_toolbarUpdate; }

  protected:
    bool DispatchCommand(int command) override;
    bool OnClose() override;
    // Logs every mouse click and wheel turn in the frame's windows; a
    // right-button release over a tool bar or pane shows the bars menu.
    bool eventFilter(QObject *watched, QEvent *event) override;
    QMenu *createPopupMenu() override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

  private:
    void CreateAccelerators();

    zyl::CommandRouter m_router;
    FrameControlBars m_bars;
    ToolbarIdleUpdate *m_toolbarUpdate = nullptr;
    CMainGraphicsWindow *m_graphicsWindow = nullptr;
    bool m_startupFinished = false;
    bool m_releaseCheckRunning = false;
    const QEvent *m_lastLoggedEvent = nullptr;
    quint64 m_lastLoggedTime = 0;
};

// The folder of the program file, with a trailing "/".
std::string frameGetExePath();
// Set once the user confirmed the quit.
bool frameQuitConfirmedFlag(bool value, bool set);
