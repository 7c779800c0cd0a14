#pragma once

#include <QPlainTextEdit>
#include <functional>

class QSocketNotifier;

namespace zyl {

// The debug console: shows what the program writes to a stream (the last
// 500 lines, unwrapped) and passes it on to where it went before.
class CDebugConsoleWindow : public QPlainTextEdit {
    Q_OBJECT
  public:
    // Reads the pipe end readFd (owned from now on) and echoes to echoFd
    // (owned too; -1 for none). The window's end runs restore first, so the
    // writers get their streams back before the pipe closes.
    CDebugConsoleWindow(int readFd, int echoFd, std::function<void()> restore = nullptr);
    ~CDebugConsoleWindow() override;

  private:
    void ReadAvailable();

    int m_readFd;
    int m_echoFd;
    std::function<void()> m_restore;
    QSocketNotifier *m_notifier;
};

// Installs the opener of the debug console: the program's standard output
// and error then go through the console window until the application quits.
void InstallDebugConsoleWindow();

} // namespace zyl
