#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace zyl::sys_utils {

// Descriptors the child gets as its standard input, output and error; -1
// leaves the parent's.
struct ChildStreams {
    int input = -1;
    int output = -1;
    int error = -1;
};

// Starts arguments[0] (looked up on PATH when it holds no slash) with the
// arguments as they stand, never through a shell, in a process group of its
// own, with default signal handling, in the working folder when one is given.
// -1 when it did not start.
pid_t SpawnChild(const std::vector<std::string> &a_arguments, const std::string &a_workingFolder,
                 const ChildStreams &a_streams = {});

// A child's exit code as the runners report it: the code it exited with, or
// 128 plus the signal that ended it.
int ChildExitCode(bool a_exited, int a_codeOrSignal);

} // namespace zyl::sys_utils
