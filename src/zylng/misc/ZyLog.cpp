#include "zylng/misc/ZyLog.h"

#include "Shared1/filesystem/TempDirectory.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <list>
#include <mutex>
#include <random>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace zyl {

namespace {

struct ScopeEntry {
    const char *function;
    const char *file;
    int line;
};

thread_local std::vector<ScopeEntry> t_scopes;

std::mutex &PathFunctionMutex() {
    static std::mutex mutex;
    return mutex;
}

ZyLog::LogFilePathFunction &PathFunction() {
    static ZyLog::LogFilePathFunction function;
    return function;
}

const char *PrintedSeverity(ZY_SEVERITY::severity_level_enum a_severity) {
    static const char *const names[] = {"        debug", "    stackable", "     gui_stop",
                                        "gui_attention", "     gui_info"};
    return names[a_severity];
}

bool KnownSeverity(ZY_SEVERITY::severity_level_enum a_severity) {
    return a_severity >= ZY_SEVERITY::debug && a_severity <= ZY_SEVERITY::gui_info;
}

std::string ProcessName() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.filename().string();
}

// The named scopes of this thread, outermost first, at most the four
// innermost shown.
std::string ScopeText() {
    constexpr size_t depth = 4;
    std::string text;
    size_t first = 0;
    if (t_scopes.size() > depth) {
        first = t_scopes.size() - depth;
        text = "...";
    }
    for (size_t i = first; i < t_scopes.size(); ++i) {
        if (i > first)
            text += "->";
        text += t_scopes[i].file;
        text += ':';
        text += std::to_string(t_scopes[i].line);
    }
    return text;
}

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// The log tells what the user worked on: only its owner may read it.
std::FILE *OpenPrivateLogFile(const std::string &path, int createFlags) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | createFlags, 0600);
    if (descriptor < 0)
        return nullptr;
    std::FILE *file = ::fdopen(descriptor, "w");
    if (!file)
        ::close(descriptor);
    return file;
}

// A random name in the process's private temporary folder; the file is
// created exclusively, so nothing that already lies there is followed or
// overwritten.
std::FILE *OpenDefaultLogFile() {
    std::string folder;
    if (!zyl_filesystem::TempDirectory(folder))
        return nullptr;
    std::random_device device;
    std::mt19937 generator(device());
    std::uniform_int_distribution<int> digit(0, 15);
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name = "%%%%-%%%%-%%%%-%%%%";
        for (char &c : name)
            if (c == '%')
                c = "0123456789abcdef"[digit(generator)];
        if (std::FILE *file = OpenPrivateLogFile(folder + name + "debug.log", O_CREAT | O_EXCL))
            return file;
    }
    return nullptr;
}

} // namespace

struct ZyLog::impl {
    std::mutex mutex;
    std::list<std::string> stackedErrors;
    bool firstMessage = true;
    ReportFunction reportFunction;
    std::FILE *file = nullptr;
    std::string processName = ProcessName();

    ~impl() {
        if (file)
            std::fclose(file);
    }

    // Called with the mutex held.
    void WriteRecord(ZY_SEVERITY::severity_level_enum a_severity, const std::string &a_message) {
        if (!file)
            return;
        std::string line;
        line.reserve(a_message.size() + 96);
        line += '[';
        line += PrintedSeverity(a_severity);
        line += "][";
        line += LocalTimeText();
        line += "][";
        line += processName;
        line += ':';
        line += ScopeText();
        line += "]: ";
        line += a_message;
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), file);
        std::fflush(file);
    }

    // Called with the mutex held; empties the stacked errors.
    std::string TakeOtherErrors() {
        if (stackedErrors.empty())
            return {};
        std::string text = "Other errors encountered:\n";
        for (const std::string &error : stackedErrors)
            text += "---" + error + "\n\n";
        stackedErrors.clear();
        return text;
    }
};

ZyLogScope::ZyLogScope(const char *a_function, const char *a_file, int a_line) {
    t_scopes.push_back({a_function, a_file, a_line});
}

ZyLogScope::~ZyLogScope() { t_scopes.pop_back(); }

ZyLog::ZyLog() : m_impl(std::make_shared<impl>()) {
    LogFilePathFunction pathFunction;
    {
        std::lock_guard lock(PathFunctionMutex());
        pathFunction = PathFunction();
    }
    if (pathFunction)
        m_impl->file = OpenPrivateLogFile(pathFunction(), O_CREAT | O_TRUNC);
    else
        m_impl->file = OpenDefaultLogFile();
}

ZyLog &ZyLog::Instance() {
    static const std::shared_ptr<ZyLog> log(new ZyLog());
    return *log;
}

void ZyLog::SetLogFilePathFunction(LogFilePathFunction a_function) {
    std::lock_guard lock(PathFunctionMutex());
    PathFunction() = std::move(a_function);
}

void ZyLog::Log(ZY_SEVERITY::severity_level_enum a_severity, std::string a_message) {
    std::unique_lock lock(m_impl->mutex);
    if (m_impl->firstMessage) {
        m_impl->firstMessage = false;
        ZyLogScope scope(__PRETTY_FUNCTION__, __FILE__, __LINE__);
        m_impl->WriteRecord(ZY_SEVERITY::debug, "Start Log");
    }
    if (!KnownSeverity(a_severity))
        return;
    if (a_severity == ZY_SEVERITY::stackable)
        m_impl->stackedErrors.push_back(a_message);
    m_impl->WriteRecord(a_severity, a_message);
    if (a_severity < ZY_SEVERITY::gui_stop)
        return;

    const std::string otherErrors = m_impl->TakeOtherErrors();
    const ReportFunction report = m_impl->reportFunction;
    // The report may show a box or log again: never call it under the lock.
    lock.unlock();
    if (report)
        report(a_message, otherErrors, a_severity);
    else
        std::cerr << a_message;
}

int ZyLog::ErrCount() const {
    std::lock_guard lock(m_impl->mutex);
    return static_cast<int>(m_impl->stackedErrors.size());
}

void ZyLog::ReportOtherErrors(std::ostream &a_stream) {
    std::string text;
    {
        std::lock_guard lock(m_impl->mutex);
        text = m_impl->TakeOtherErrors();
    }
    a_stream << text;
}

void ZyLog::ClearErrors() {
    std::lock_guard lock(m_impl->mutex);
    m_impl->stackedErrors.clear();
}

void ZyLog::SetReportFunction(ReportFunction a_function) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->reportFunction = std::move(a_function);
}

} // namespace zyl
