#pragma once
// Runs an outside tool from an argument list (no shell) and collects what it
// writes to its standard output and its exit status.
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace yvd_test {

struct ToolRun {
    std::string output;
    // The exit code; -1 when the tool could not be started or did not exit.
    int status = -1;
};

inline ToolRun RunTool(const std::vector<std::string> &a_arguments) {
    ToolRun run;
    int pipeEnds[2];
    if (a_arguments.empty() || pipe(pipeEnds) != 0)
        return run;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], 1);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char *> argv;
        for (const std::string &argument : a_arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

} // namespace yvd_test
