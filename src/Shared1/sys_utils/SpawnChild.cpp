#include "Shared1/sys_utils/SpawnChild.h"

#include <csignal>
#include <spawn.h>
#include <unistd.h>

extern char **environ;

namespace zyl::sys_utils {

namespace {

// Spawn settings released on every way out.
class SpawnSettings {
  public:
    SpawnSettings() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSettings(const SpawnSettings &) = delete;
    SpawnSettings &operator=(const SpawnSettings &) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

} // namespace

pid_t SpawnChild(const std::vector<std::string> &a_arguments, const std::string &a_workingFolder,
                 const ChildStreams &a_streams) {
    if (a_arguments.empty() || a_arguments[0].empty())
        return -1;
    SpawnSettings spawn;
    const int targets[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    const int sources[] = {a_streams.input, a_streams.output, a_streams.error};
    for (int i = 0; i < 3; ++i)
        if (sources[i] >= 0)
            posix_spawn_file_actions_adddup2(&spawn.actions, sources[i], targets[i]);
    if (!a_workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&spawn.actions, a_workingFolder.c_str());
    // A group of its own, so ending the run reaches everything the child started.
    posix_spawnattr_setpgroup(&spawn.attributes, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&spawn.attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&spawn.attributes, &defaults);
    posix_spawnattr_setflags(&spawn.attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                                    POSIX_SPAWN_SETSIGDEF);
    std::vector<char *> argv;
    for (const std::string &argument : a_arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const bool searchPath = a_arguments[0].find('/') == std::string::npos;
    const int result =
        searchPath
            ? posix_spawnp(&pid, argv[0], &spawn.actions, &spawn.attributes, argv.data(), environ)
            : posix_spawn(&pid, argv[0], &spawn.actions, &spawn.attributes, argv.data(), environ);
    return result == 0 ? pid : -1;
}

int ChildExitCode(bool a_exited, int a_codeOrSignal) {
    return a_exited ? a_codeOrSignal : 128 + a_codeOrSignal;
}

} // namespace zyl::sys_utils
