#include "Shared1/logging/CLog.h"

#include "Shared1/filesystem/NativePath.h"

namespace zyl::logging {

namespace {

std::shared_ptr<CLog> &Slot() {
    static std::shared_ptr<CLog> slot;
    return slot;
}

} // namespace

CLog::CLog(const char *path) {
    std::filesystem::path native;
    if (path && *path && zyl_filesystem::NativePath(path, native))
        m_file = std::fopen(native.c_str(), "w");
}

CLog::~CLog() {
    if (m_file)
        std::fclose(m_file);
}

void CLog::WriteLine(const std::string &line) {
    if (!m_file)
        return;
    std::fputs(line.c_str(), m_file);
    std::fputc('\n', m_file);
    std::fflush(m_file);
}

std::shared_ptr<CLog> CLog::Instance() { return Slot(); }

void CLog::SetInstance(CLog *log) { Slot().reset(log); }

} // namespace zyl::logging
