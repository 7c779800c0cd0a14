#include "Shared1/mfc/controls/DebugConsoleWindow.h"

#include "Shared1/util/DebugConsole.h"

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace zyl {

namespace {
constexpr int kLines = 500;

void WriteAll(int fd, const char *data, ssize_t size) {
    while (fd >= 0 && size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        size -= written;
    }
}
} // namespace

CDebugConsoleWindow::CDebugConsoleWindow(int readFd, int echoFd, std::function<void()> restore)
    : m_readFd(readFd), m_echoFd(echoFd), m_restore(std::move(restore)),
      m_notifier(new QSocketNotifier(readFd, QSocketNotifier::Read, this)) {
    setWindowTitle("Debug console");
    setReadOnly(true);
    setMaximumBlockCount(kLines);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font("monospace");
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);
    ::fcntl(readFd, F_SETFL, ::fcntl(readFd, F_GETFL) | O_NONBLOCK);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { ReadAvailable(); });
}

CDebugConsoleWindow::~CDebugConsoleWindow() {
    if (m_restore)
        m_restore();
    ReadAvailable();
    ::close(m_readFd);
    if (m_echoFd >= 0)
        ::close(m_echoFd);
}

void CDebugConsoleWindow::ReadAvailable() {
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_readFd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // End of the stream: nothing more will come.
            if (count == 0)
                m_notifier->setEnabled(false);
            return;
        }
        WriteAll(m_echoFd, buffer, count);
        moveCursor(QTextCursor::End);
        insertPlainText(QString::fromLocal8Bit(buffer, static_cast<int>(count)));
    }
}

void InstallDebugConsoleWindow() {
    mfc::DebugConsoleWindowOpener() = [] {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        const int echo = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        const int error = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        auto restore = [echo, error] {
            if (echo >= 0)
                ::dup2(echo, STDOUT_FILENO);
            if (error >= 0) {
                ::dup2(error, STDERR_FILENO);
                ::close(error);
            }
        };
        if (echo < 0 || ::dup2(ends[1], STDOUT_FILENO) < 0 || ::dup2(ends[1], STDERR_FILENO) < 0) {
            restore();
            ::close(ends[0]);
            ::close(ends[1]);
            if (echo >= 0)
                ::close(echo);
            return;
        }
        ::close(ends[1]);
        // Closing the window only hides it; it goes when the application
        // quits, handing the streams back first.
        auto window = std::make_unique<CDebugConsoleWindow>(ends[0], echo, restore);
        window->resize(900, 500);
        window->show();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.get(), &QObject::deleteLater);
        window.release();
    };
}

} // namespace zyl
