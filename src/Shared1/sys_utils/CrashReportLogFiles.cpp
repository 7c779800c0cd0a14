#include "Shared1/sys_utils/CrashReportLogFiles.h"

#include <algorithm>
#include <mutex>

namespace {

struct CrashReportLogFileList {
    std::mutex mutex;
    std::vector<std::string> paths;
};

CrashReportLogFileList &LogFileList() {
    static CrashReportLogFileList list;
    return list;
}

} // namespace

void BT_AddLogFile(const std::string &path) {
    CrashReportLogFileList &list = LogFileList();
    const std::lock_guard lock(list.mutex);
    if (std::find(list.paths.begin(), list.paths.end(), path) == list.paths.end())
        list.paths.push_back(path);
}

void BT_DeleteLogFile(const std::string &path) {
    CrashReportLogFileList &list = LogFileList();
    const std::lock_guard lock(list.mutex);
    std::erase(list.paths, path);
}

std::vector<std::string> BT_GetLogFiles() {
    CrashReportLogFileList &list = LogFileList();
    const std::lock_guard lock(list.mutex);
    return list.paths;
}
