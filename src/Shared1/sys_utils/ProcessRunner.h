#pragma once
// Starts outside programs by command line: waits for the end and gives the
// exit code, or returns at once and leaves the child in a slot to be polled
// or killed later. Programs run without a shell, in a process group of their
// own. User-interface thread only.
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zyl::sys_utils {

// Holds a child started without waiting, unreaped, so its id is not reused
// before PollProcess or KillProcess has seen its end.
struct ProcessSlot {
    pid_t pid = 0;
};

// Show modes are accepted for the callers' sake; windows here show as their
// programs choose.
constexpr int kShowDefault = -1;

// The command line is split by the Windows rules stored settings were written
// in. Returns the process id, 0 when the program did not start (the exit
// code then stays as it was). Waiting has no time-out and keeps the user
// interface painting. Without a slot the shared one is used; a child still
// in the slot is let go.
pid_t RunProcess(const std::string &a_commandLine, const std::string &a_workingFolder,
                 bool a_minimizeMainWindow, bool a_doNotWait, int *a_exitCode, int a_showMode,
                 ProcessSlot *a_slot = nullptr);
pid_t RunProcess(const std::vector<std::string> &a_arguments, const std::string &a_workingFolder,
                 bool a_minimizeMainWindow, bool a_doNotWait, int *a_exitCode, int a_showMode,
                 ProcessSlot *a_slot = nullptr);
// Never waits and keeps no slot; the child is reaped when it ends.
pid_t LaunchProcess(const std::string &a_commandLine, bool a_minimizeMainWindow);

// -1 for an empty slot or an unreadable status, 0 while the child runs, 1
// once it has ended (the slot is then emptied and the exit code given).
int PollProcess(int *a_exitCode, ProcessSlot *a_slot = nullptr);
// Ends the child's process group (politely first); true when it ended. The
// exit code asked for cannot be imposed here.
bool KillProcess(int a_exitCode, ProcessSlot *a_slot = nullptr);

// Minimises the main window; the main frame installs it.
std::function<void()> &MinimizeMainWindowHook();

} // namespace zyl::sys_utils
