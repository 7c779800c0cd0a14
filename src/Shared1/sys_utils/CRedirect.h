#pragma once

#include "platform/mfc/WinTypes.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace zyl {

// Runs an outside program with its standard input, output and error on
// pipes and passes what it writes to the hooks, in raw pieces of at most 256
// bytes (NUL bytes, which a text cannot hold, split pieces and are dropped),
// on threads of the runner's own: one reader per output pipe and a
// watcher that notices the child's end. The program starts from an argument
// list (never through a shell) in a process group of its own.
//
// The hooks come in order: OnChildStarted, then the output, then
// OnChildEnded. Both outputs are read to their end before OnChildEnded is
// called, so no tail of the output is lost; when a process that left the
// child's process group holds them open, they are read to what they hold once
// nothing of the group runs any more. The exit status is kept for
// ChildExitCode.
// A deriving class ends the run (TerminateChildProcess) in its own
// destructor, before its hooks are gone, and never from inside a hook other
// than OnChildEnded.
class CRedirect {
  public:
    CRedirect() = default;
    virtual ~CRedirect();
    CRedirect(const CRedirect &) = delete;
    CRedirect &operator=(const CRedirect &) = delete;

    // Starts the program of a command line text, split by the Windows rules
    // (SplitCommandLine). A working directory of fewer than 2 characters
    // means the runner's own. `show` has no meaning here (there is no console
    // window) and is accepted for the callers' sake. 1 when the child started.
    BOOL StartChildProcess(const char *commandLine, const char *workingDirectory, int show);
    BOOL StartChildProcess(const std::vector<std::string> &arguments, const char *workingDirectory,
                           int show);
    // Ends the run: a child still running gets SIGTERM (with `wait`, a
    // second to end) and then SIGKILL, its whole process group with it; the
    // threads are joined and every pipe closed.
    bool TerminateChildProcess(bool wait);
    bool IsChildRunning() const;
    // Writes the text to the child's standard input; nothing without a pipe
    // or with an empty text; a failed write is ignored.
    void WriteChildStdin(const char *text);
    // The child's exit code once it has ended (0 to 255), 128 + the signal
    // number when a signal ended it, -1 before.
    int ChildExitCode() const;

  protected:
    virtual void OnChildStarted(const char *commandLine);
    virtual void OnChildStdout(const char *text);
    virtual void OnChildStderr(const char *text);
    virtual void OnChildEnded();

  private:
    BOOL Launch(const std::vector<std::string> &arguments, const std::string &commandLine,
                const char *workingDirectory);
    // Holds a new thread back until Launch has stored every thread and told
    // OnChildStarted (or the run is being ended).
    void WaitUntilPublished();
    void ReadPipe(int fd, bool standardOutput);
    void WatchChild();
    void SignalGroup(int signal);
    void CloseDescriptors();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    pid_t m_pid = -1;
    bool m_started = false;
    bool m_exited = false; // the child has ended (it may still wait to be reaped)
    bool m_reaped = false;
    bool m_stopping = false;
    bool m_published = false;
    int m_exitCode = -1;
    int m_readersRunning = 0;

    std::atomic<int> m_running{0};
    // Guards m_stdinWrite: a run ended on the watcher thread (from
    // OnChildEnded) closes it while another thread may be writing.
    std::mutex m_inputMutex;
    int m_stdinWrite = -1;
    int m_stdoutRead = -1;
    int m_stderrRead = -1;
    int m_stopEvent = -1; // an eventfd the readers also wait on

    std::thread m_stdoutReader;
    std::thread m_stderrReader;
    std::thread m_watcher;
};

} // namespace zyl
