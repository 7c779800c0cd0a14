#include "Shared1/sys_utils/ProcessRunner.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/sys_utils/CommandLineArguments.h"
#include "Shared1/sys_utils/SpawnChild.h"
#include "shared/general/gnSetProgress.h"

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace zyl::sys_utils {

namespace {

constexpr auto kWaitPollInterval = std::chrono::milliseconds(10);
// How long a child may take to end after SIGTERM before SIGKILL follows.
constexpr auto kTerminateGrace = std::chrono::milliseconds(500);

ProcessSlot &SharedProcessSlot() {
    static ProcessSlot slot;
    return slot;
}

ProcessSlot &SlotOrShared(ProcessSlot *a_slot) { return a_slot ? *a_slot : SharedProcessSlot(); }

int ExitCodeOfWaitStatus(int a_status) {
    return ChildExitCode(WIFEXITED(a_status),
                         WIFEXITED(a_status) ? WEXITSTATUS(a_status) : WTERMSIG(a_status));
}

// A child nobody waits for any more is reaped in the background, so it
// leaves no zombie behind.
void ReapInBackground(pid_t a_pid) {
    std::thread([a_pid] { ::waitpid(a_pid, nullptr, 0); }).detach();
}

void MinimizeMainWindowIf(bool a_minimize) {
    if (a_minimize && MinimizeMainWindowHook())
        MinimizeMainWindowHook()();
}

// Waits for the child's end while the user interface keeps painting.
int WaitForChild(pid_t a_pid) {
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(a_pid, &status, WNOHANG);
        if (done == a_pid)
            return ExitCodeOfWaitStatus(status);
        if (done < 0 && errno != EINTR)
            return -1;
        if (gnPumpMessagesHook)
            gnPumpMessagesHook();
        std::this_thread::sleep_for(kWaitPollInterval);
    }
}

} // namespace

std::function<void()> &MinimizeMainWindowHook() {
    static std::function<void()> hook;
    return hook;
}

pid_t RunProcess(const std::string &a_commandLine, const std::string &a_workingFolder,
                 bool a_minimizeMainWindow, bool a_doNotWait, int *a_exitCode, int a_showMode,
                 ProcessSlot *a_slot) {
    return RunProcess(SplitCommandLine(a_commandLine), a_workingFolder, a_minimizeMainWindow,
                      a_doNotWait, a_exitCode, a_showMode, a_slot);
}

pid_t RunProcess(const std::vector<std::string> &a_arguments, const std::string &a_workingFolder,
                 bool a_minimizeMainWindow, bool a_doNotWait, int *a_exitCode, int,
                 ProcessSlot *a_slot) {
    ProcessSlot &slot = SlotOrShared(a_slot);
    if (slot.pid > 0) {
        ReapInBackground(slot.pid);
        slot.pid = 0;
    }
    const feedback::BusyScope busy(feedback::GetBusySignal());
    const pid_t pid = SpawnChild(a_arguments, a_workingFolder);
    if (pid <= 0)
        return 0;
    MinimizeMainWindowIf(a_minimizeMainWindow);
    if (a_doNotWait) {
        slot.pid = pid;
        return pid;
    }
    const int exitCode = WaitForChild(pid);
    if (a_exitCode)
        *a_exitCode = exitCode;
    return pid;
}

pid_t LaunchProcess(const std::string &a_commandLine, bool a_minimizeMainWindow) {
    const feedback::BusyScope busy(feedback::GetBusySignal());
    const pid_t pid = SpawnChild(SplitCommandLine(a_commandLine), "");
    if (pid <= 0)
        return 0;
    ReapInBackground(pid);
    MinimizeMainWindowIf(a_minimizeMainWindow);
    return pid;
}

int PollProcess(int *a_exitCode, ProcessSlot *a_slot) {
    ProcessSlot &slot = SlotOrShared(a_slot);
    if (slot.pid <= 0)
        return -1;
    int status = 0;
    const pid_t done = ::waitpid(slot.pid, &status, WNOHANG);
    if (done == 0)
        return 0;
    slot.pid = 0;
    if (done < 0)
        return -1;
    if (a_exitCode)
        *a_exitCode = ExitCodeOfWaitStatus(status);
    return 1;
}

bool KillProcess(int, ProcessSlot *a_slot) {
    ProcessSlot &slot = SlotOrShared(a_slot);
    if (slot.pid <= 0)
        return false;
    const pid_t pid = slot.pid;
    slot.pid = 0;
    if (::kill(-pid, SIGTERM) != 0 && ::kill(pid, SIGTERM) != 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + kTerminateGrace;
    while (std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(kWaitPollInterval);
    }
    ::kill(-pid, SIGKILL);
    return ::waitpid(pid, nullptr, 0) == pid;
}

} // namespace zyl::sys_utils
