#include "Shared1/sys_utils/CrashReporter.h"

#include "Shared1/util/ProductVersion.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace zyl::sys_utils {

namespace {

// Everything the handler needs is prepared beforehand: a signal handler may
// only make async-signal-safe calls.
char g_crashFolder[1024];
char g_crashHeader[512];
std::atomic<bool> g_crashWritten{false};

void CrashWriteText(int fd, const char *text) {
    std::size_t length = std::strlen(text);
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Decimal digits of a non-negative number into the buffer, signal-safe.
void CrashFormatNumber(long value, char *out) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < 23);
    for (int i = 0; i < count; ++i)
        out[i] = digits[count - 1 - i];
    out[count] = '\0';
}

// A file that did not exist before: crash-<pid>-<n>.txt.
int CrashOpenReportFile() {
    char path[1200];
    char number[24];
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::strcpy(path, g_crashFolder);
        std::strcat(path, "crash-");
        CrashFormatNumber(static_cast<long>(::getpid()), number);
        std::strcat(path, number);
        std::strcat(path, "-");
        CrashFormatNumber(attempt, number);
        std::strcat(path, number);
        std::strcat(path, ".txt");
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void CrashWriteReport(const char *cause, int signalNumber) {
    if (g_crashWritten.exchange(true))
        return;
    const int fd = CrashOpenReportFile();
    if (fd < 0)
        return;
    CrashWriteText(fd, g_crashHeader);
    CrashWriteText(fd, "\n");
    CrashWriteText(fd, cause);
    if (signalNumber > 0) {
        char number[24];
        CrashFormatNumber(signalNumber, number);
        CrashWriteText(fd, " ");
        CrashWriteText(fd, number);
    }
    CrashWriteText(fd, "\nBacktrace:\n");
    void *frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void CrashSignalHandler(int signalNumber) {
    CrashWriteReport("Signal:", signalNumber);
    // The default action ends the process as the signal would have.
    std::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

void CrashTerminateHandler() {
    const char *cause = "Terminated";
    std::string what;
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &error) {
            what = std::string("Uncaught exception: ") + error.what();
            cause = what.c_str();
        } catch (...) {
            cause = "Uncaught exception";
        }
    }
    CrashWriteReport(cause, 0);
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

} // namespace

std::string CrashReportFolder() {
    std::filesystem::path folder;
    if (const char *state = std::getenv("XDG_STATE_HOME"); state && *state)
        folder = state;
    else if (const char *home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".local" / "state";
    else
        folder = std::filesystem::temp_directory_path();
    return (folder / "JUVL").string() + "/";
}

bool InstallCrashReporter(const std::string &folder, const std::string &header) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || folder.size() + 64 >= sizeof g_crashFolder)
        return false;
    std::snprintf(g_crashFolder, sizeof g_crashFolder, "%s", folder.c_str());
    std::snprintf(g_crashHeader, sizeof g_crashHeader, "%s", header.c_str());
    // The backtrace library loads on first use; load it now, not in a handler.
    void *warmUp[1];
    ::backtrace(warmUp, 1);
    struct sigaction action {};
    action.sa_handler = CrashSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signalNumber : kCrashSignals)
        ::sigaction(signalNumber, &action, nullptr);
    std::set_terminate(CrashTerminateHandler);
    return true;
}

void ReportFatalException(const char *what) {
    std::string cause = std::string("Uncaught exception: ") + (what ? what : "unknown");
    CrashWriteReport(cause.c_str(), 0);
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

} // namespace zyl::sys_utils

std::string GetProductNameAndVersion() { return "YVD " + zyl::ProductVersion().GetString(true); }

std::string CrashReportBuildText() {
    int year = 0, month = 0, day = 0;
    zyl::GetBuildDate(year, month, day);
    return "Built: " + zyl::FormatYearMonthDay(year, month, day) + "," + __TIME__;
}

bool appInstallCrashReporter() {
    return zyl::sys_utils::InstallCrashReporter(zyl::sys_utils::CrashReportFolder(),
                                                GetProductNameAndVersion() + "\n" +
                                                    CrashReportBuildText());
}
