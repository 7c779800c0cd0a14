#include "Shared1/sys_utils/CRedirect.h"

#include "Shared1/sys_utils/CommandLineArguments.h"
#include "Shared1/sys_utils/SpawnChild.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace zyl {

namespace {

constexpr std::size_t kPieceSize = 256;
// How often the watcher looks for a live process in the ended child's group
// while the outputs stay open.
constexpr std::chrono::milliseconds kGroupCheckInterval{200};

// Whether a process of the group, other than a zombie, still runs.
bool GroupHasLiveProcess(pid_t group) {
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // After the name in parentheses: state, parent, group.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        char state = 0;
        long parent = 0;
        long processGroup = 0;
        if (fields >> state >> parent >> processGroup && processGroup == group && state != 'Z')
            return true;
    }
    return false;
}

void CloseDescriptor(int &fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Joins a thread, or lets it go when it is the calling thread (a run ended
// from OnChildEnded).
void Finish(std::thread &thread) {
    if (!thread.joinable())
        return;
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

} // namespace

CRedirect::~CRedirect() { TerminateChildProcess(true); }

void CRedirect::OnChildStarted(const char *) {}
void CRedirect::OnChildStdout(const char *) {}
void CRedirect::OnChildStderr(const char *) {}
void CRedirect::OnChildEnded() {}

BOOL CRedirect::StartChildProcess(const char *commandLine, const char *workingDirectory, int) {
    const std::string text = commandLine ? commandLine : "";
    // The hooks see the caller's own text.
    return Launch(SplitCommandLine(text), text, workingDirectory);
}

BOOL CRedirect::StartChildProcess(const std::vector<std::string> &arguments,
                                  const char *workingDirectory, int) {
    return Launch(arguments, JoinCommandLine(arguments), workingDirectory);
}

BOOL CRedirect::Launch(const std::vector<std::string> &arguments, const std::string &commandLine,
                       const char *workingDirectory) {
    if (m_started || m_stdinWrite >= 0 || m_stdoutRead >= 0 || m_stderrRead >= 0)
        TerminateChildProcess(false);

    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    int error[2] = {-1, -1};
    bool ready = !arguments.empty() && ::pipe2(input, O_CLOEXEC) == 0 &&
                 ::pipe2(output, O_CLOEXEC) == 0 && ::pipe2(error, O_CLOEXEC) == 0;
    pid_t pid = -1;
    if (ready) {
        const std::string folder =
            workingDirectory && std::strlen(workingDirectory) >= 2 ? workingDirectory : "";
        pid = sys_utils::SpawnChild(arguments, folder, {input[0], output[1], error[1]});
        ready = pid > 0;
    }
    // The child's ends belong to the child alone: while the runner holds them
    // the readers would never see the end of the output.
    CloseDescriptor(input[0]);
    CloseDescriptor(output[1]);
    CloseDescriptor(error[1]);
    if (ready)
        m_stopEvent = ::eventfd(0, EFD_CLOEXEC);
    if (!ready || m_stopEvent < 0) {
        if (ready) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        CloseDescriptor(input[1]);
        CloseDescriptor(output[0]);
        CloseDescriptor(error[0]);
        OnChildStdout(("Unable to start " + commandLine + "\n").c_str());
        return 0;
    }
    // Writes wait with a time-out of their own instead of blocking.
    ::fcntl(input[1], F_SETFL, ::fcntl(input[1], F_GETFL) | O_NONBLOCK);

    {
        std::lock_guard lock(m_mutex);
        m_pid = pid;
        m_started = true;
        m_exited = false;
        m_reaped = false;
        m_stopping = false;
        m_published = false;
        m_exitCode = -1;
        m_readersRunning = 2;
    }
    {
        std::lock_guard lock(m_inputMutex);
        m_stdinWrite = input[1];
    }
    m_stdoutRead = output[0];
    m_stderrRead = error[0];
    m_running = 1;
    try {
        m_stdoutReader = std::thread(&CRedirect::ReadPipe, this, m_stdoutRead, true);
        m_stderrReader = std::thread(&CRedirect::ReadPipe, this, m_stderrRead, false);
        m_watcher = std::thread(&CRedirect::WatchChild, this);
    } catch (const std::system_error &) {
        // Without its threads the run cannot be watched: end it at once.
        {
            std::lock_guard lock(m_mutex);
            m_readersRunning -= !m_stdoutReader.joinable() + !m_stderrReader.joinable();
        }
        const bool watched = m_watcher.joinable();
        TerminateChildProcess(false);
        if (!watched) {
            ::waitpid(pid, nullptr, 0);
            std::lock_guard lock(m_mutex);
            m_reaped = true;
        }
        OnChildStdout(("Unable to start " + commandLine + "\n").c_str());
        return 0;
    }
    OnChildStarted(commandLine.c_str());
    {
        std::lock_guard lock(m_mutex);
        m_published = true;
    }
    m_changed.notify_all();
    return 1;
}

void CRedirect::WaitUntilPublished() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_published || m_stopping; });
}

void CRedirect::ReadPipe(int fd, bool standardOutput) {
    WaitUntilPublished();
    char piece[kPieceSize + 1];
    pollfd waits[2] = {{fd, POLLIN, 0}, {m_stopEvent, POLLIN, 0}};
    for (;;) {
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (waits[0].revents != 0) {
            const ssize_t count = ::read(fd, piece, kPieceSize);
            if (count > 0) {
                piece[count] = '\0';
                // A text hook ends at a NUL byte: the text on each side of
                // one goes as a piece of its own, so none of it is lost.
                for (ssize_t start = 0; start < count;) {
                    const char *text = piece + start;
                    const std::size_t length = std::strlen(text);
                    if (length > 0 && standardOutput)
                        OnChildStdout(text);
                    else if (length > 0)
                        OnChildStderr(text);
                    start += static_cast<ssize_t>(length) + 1;
                }
                continue;
            }
            if (count < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            break; // the end of the output: every writer has closed the pipe
        }
        if (waits[1].revents != 0)
            break; // the run is being ended and nothing is left to read now
    }
    std::lock_guard lock(m_mutex);
    --m_readersRunning;
    m_changed.notify_all();
}

void CRedirect::WatchChild() {
    WaitUntilPublished();
    pid_t pid;
    {
        std::lock_guard lock(m_mutex);
        pid = m_pid;
    }
    // The child stays a zombie until both outputs are drained, so its
    // process group id stays valid for ending whatever else holds the pipes.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 &&
           errno == EINTR) {
    }
    std::unique_lock lock(m_mutex);
    m_exited = true;
    m_exitCode = sys_utils::ChildExitCode(info.si_code == CLD_EXITED, info.si_status);
    m_changed.notify_all();
    // A process that left the child's group (a daemon started with setsid)
    // may hold the outputs open for good: once nothing of the group lives,
    // the readers take what the pipes hold and stop.
    const auto readersDone = [this] { return m_readersRunning == 0 || m_stopping; };
    bool readersStopped = false;
    while (!m_changed.wait_for(lock, kGroupCheckInterval, readersDone)) {
        if (!readersStopped && !GroupHasLiveProcess(pid)) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(m_stopEvent, &one, sizeof one);
            readersStopped = true;
        }
    }
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_reaped = true;
    m_running = 0;
    m_changed.notify_all();
    lock.unlock();
    OnChildEnded();
}

void CRedirect::SignalGroup(int signal) {
    // Only while the child is unreaped: its pid, and so the group id, is still ours.
    if (m_started && !m_reaped)
        ::kill(-m_pid, signal);
}

bool CRedirect::TerminateChildProcess(bool wait) {
    {
        std::unique_lock lock(m_mutex);
        if (m_started) {
            const auto finished = [this] { return m_exited && m_readersRunning == 0; };
            if (!finished()) {
                if (wait) {
                    SignalGroup(SIGTERM);
                    m_changed.wait_for(lock, std::chrono::seconds(1), finished);
                }
                if (!finished())
                    SignalGroup(SIGKILL);
            }
            m_stopping = true;
            m_changed.notify_all();
        }
    }
    if (m_stopEvent >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_stopEvent, &one, sizeof one);
    }
    Finish(m_stdoutReader);
    Finish(m_stderrReader);
    Finish(m_watcher);
    {
        std::lock_guard lock(m_mutex);
        m_started = false;
    }
    m_running = 0;
    CloseDescriptors();
    return true;
}

void CRedirect::CloseDescriptors() {
    {
        std::lock_guard lock(m_inputMutex);
        CloseDescriptor(m_stdinWrite);
    }
    CloseDescriptor(m_stdoutRead);
    CloseDescriptor(m_stderrRead);
    CloseDescriptor(m_stopEvent);
}

bool CRedirect::IsChildRunning() const {
    std::lock_guard lock(m_mutex);
    return m_started && !m_exited;
}

int CRedirect::ChildExitCode() const {
    std::lock_guard lock(m_mutex);
    return m_exitCode;
}

void CRedirect::WriteChildStdin(const char *text) {
    // Held for the whole write, so the descriptor cannot be closed, and its
    // number given to another file, halfway through.
    std::lock_guard inputLock(m_inputMutex);
    if (m_stdinWrite < 0 || !text || !*text)
        return;
    // A child that closed its input would raise SIGPIPE; it is held back on
    // this thread and taken away, so the write just fails.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t saved;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &saved);
    const bool wasPending = [&] {
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGPIPE) == 1;
    }();
    const char *p = text;
    std::size_t left = std::strlen(text);
    bool broken = false;
    while (left > 0) {
        // A child that reads nothing must not hang the caller.
        pollfd wait{m_stdinWrite, POLLOUT, 0};
        if (::poll(&wait, 1, 1000) <= 0)
            break;
        const ssize_t count = ::write(m_stdinWrite, p, left);
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            broken = errno == EPIPE;
            break;
        }
        p += count;
        left -= static_cast<std::size_t>(count);
    }
    if (broken && !wasPending) {
        const timespec zero{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

} // namespace zyl
