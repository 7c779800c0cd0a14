#pragma once
// Runs a test body in a forked child, for what a test process cannot undo
// in itself: giving up root, or a mount namespace with a small disk. The
// body returns an empty text when it passed, else what went wrong; a child
// killed by a signal fails with the signal's name, one that ends without a
// word with its exit code.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yvd_test {

struct ChildResult {
    bool skipped = false;
    // Empty when the body passed (or was skipped: then why).
    std::string failure;
    std::string skipReason;
};

// Exit code of a child that could not set up what the body needs.
constexpr int kChildSkipped = 77;

inline ChildResult RunInChild(const std::function<std::string()> &setUp,
                              const std::function<std::string()> &body) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return {false, "pipe: " + std::string(std::strerror(errno)), {}};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        std::string text = setUp();
        int code = 0;
        if (!text.empty())
            code = kChildSkipped;
        else
            text = body();
        if (code == 0 && !text.empty())
            code = 1;
        [[maybe_unused]] const ssize_t written = ::write(report[1], text.data(), text.size());
        ::_exit(code);
    }
    ::close(report[1]);
    std::string text;
    char buffer[512];
    for (ssize_t count; (count = ::read(report[0], buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(report[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return {false, "killed by " + std::string(strsignal(WTERMSIG(status))), {}};
    if (WEXITSTATUS(status) == kChildSkipped)
        return {true, {}, text};
    // A sanitizer reports a fatal signal itself and exits with a code.
    if (WEXITSTATUS(status) != 0 && text.empty())
        text = "ended with the exit code " + std::to_string(WEXITSTATUS(status));
    return {false, text, {}};
}

// The body runs as the unprivileged user "nobody" when the tests run as
// root (who reads files of any mode), owning the folder; as itself else.
inline ChildResult RunAsOtherUser(const std::filesystem::path &folder,
                                  const std::function<std::string()> &body) {
    return RunInChild(
        [&folder]() -> std::string {
            if (::geteuid() != 0)
                return {};
            constexpr uid_t kNobody = 65534;
            ::lchown(folder.c_str(), kNobody, kNobody);
            std::error_code ignored;
            for (const auto &entry : std::filesystem::recursive_directory_iterator(folder, ignored))
                ::lchown(entry.path().c_str(), kNobody, kNobody);
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                return "cannot become another user: " + std::string(std::strerror(errno));
            return {};
        },
        body);
}

// The body runs with a disk of `bytes` mounted on the folder (a private
// tmpfs in a mount namespace of its own); skipped where the kernel refuses
// the namespace.
inline ChildResult RunOnSmallDisk(const std::filesystem::path &folder, std::size_t bytes,
                                  const std::function<std::string()> &body) {
    return RunInChild(
        [&folder, bytes]() -> std::string {
            const uid_t user = ::geteuid();
            const gid_t group = ::getegid();
            const int flags = user == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
            if (::unshare(flags) != 0)
                return "no private mount namespace: " + std::string(std::strerror(errno));
            if (user != 0) {
                std::ofstream("/proc/self/setgroups") << "deny";
                std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
                std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
            }
            const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
                return "cannot mount a small disk: " + std::string(std::strerror(errno));
            return {};
        },
        body);
}

} // namespace yvd_test
