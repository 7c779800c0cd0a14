#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace zyl::logging {

// The application log: one readable line per user action. Its file is a
// plain text file, which the crash handler finds next to its reports.
class CLog {
  public:
    // With a path, opens the log file there; without one, logs nowhere.
    explicit CLog(const char *path);
    ~CLog();
    CLog(const CLog &) = delete;
    CLog &operator=(const CLog &) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    void WriteLine(const std::string &line);

    // The process-wide log; empty until one is set.
    static std::shared_ptr<CLog> Instance();
    // Takes the new log; the previous one goes when its last owner does,
    // which closes its file.
    static void SetInstance(CLog *log);

  private:
    std::FILE *m_file = nullptr;
};

} // namespace zyl::logging
