#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace ZY_SEVERITY {
enum severity_level_enum {
    debug = 0,
    stackable = 1,
    gui_stop = 2,
    gui_attention = 3,
    gui_info = 4
};
} // namespace ZY_SEVERITY

namespace zyl {

// One entry of the calling thread's scope stack, printed with every record
// written while it lives.
class ZyLogScope {
  public:
    ZyLogScope(const char *a_function, const char *a_file, int a_line);
    ~ZyLogScope();
    ZyLogScope(const ZyLogScope &) = delete;
    ZyLogScope &operator=(const ZyLogScope &) = delete;
};

// The kernel's process-wide log: one line per message in a text file, the
// stackable messages kept for the next user message, and user messages handed
// to the report function the host installs. Safe to use from several threads.
class ZyLog {
  public:
    using ReportFunction =
        std::function<void(const std::string &a_message, const std::string &a_otherErrors,
                           ZY_SEVERITY::severity_level_enum a_severity)>;
    using LogFilePathFunction = std::function<std::string()>;

    static ZyLog &Instance();

    void Log(ZY_SEVERITY::severity_level_enum a_severity, std::string a_message);
    int ErrCount() const;
    void ReportOtherErrors(std::ostream &a_stream);
    void ClearErrors();
    void SetReportFunction(ReportFunction a_function);

    // Takes effect only before the log is made.
    static void SetLogFilePathFunction(LogFilePathFunction a_function);

    struct impl;

  private:
    ZyLog();
    std::shared_ptr<impl> m_impl;
};

} // namespace zyl

#define ZY_LOG(a_severity, a_message)                                                              \
    do {                                                                                           \
        ::zyl::ZyLogScope zyLogScope_(__PRETTY_FUNCTION__, __FILE__, __LINE__);                    \
        ::zyl::ZyLog::Instance().Log(a_severity, a_message);                                       \
    } while (false)
