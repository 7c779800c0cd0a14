#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zyl::sys_utils {

enum class RunOutcome { NotStarted, TimedOut, Ended };

// Runs a program from an argument list (never a shell) in a working folder
// and waits for its end, at most the time-out; a program still running then
// is stopped with its process group. The exit code is written when it ended.
RunOutcome RunProcess(const std::vector<std::string> &arguments, const std::string &workingFolder,
                      std::chrono::milliseconds timeout, int &exitCode);

} // namespace zyl::sys_utils
