#include "Shared1/logging/DebugLog.h"

#include "Shared1/settings/ConfigFolder.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zyl {

namespace {

struct Switches {
    bool debug = DebugSwitchIsOn("zyl_debug");
    bool log = DebugSwitchIsOn("zyl_log");
    bool threadFiles = DebugSwitchIsOn("zyl_debug_thread_files");
};

const Switches &TheSwitches() {
    static const Switches switches;
    return switches;
}

bool ListedInEnvironment(const std::string &name) {
    const char *list = std::getenv("YVD_DEBUG");
    if (!list)
        return false;
    const std::string text = list;
    const char *separators = " ,\t";
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        if (text.compare(start, end == std::string::npos ? std::string::npos : end - start, name) ==
            0)
            return true;
        start = text.find_first_not_of(separators, end);
    }
    return false;
}

} // namespace

std::string DebugFolder() {
    const std::string folder = settings::ConfigFolder();
    return folder.empty() ? std::string() : folder + "debug/";
}

bool DebugSwitchIsOn(const std::string &name) {
    if (ListedInEnvironment(name))
        return true;
    const std::string folder = DebugFolder();
    struct stat status {};
    // Only a marker in a folder that is ours and closed to others counts.
    return !folder.empty() && stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == getuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
           access((folder + "debug_" + name + ".dbg").c_str(), F_OK) == 0;
}

void DebugLog(std::string name, std::string value) {
    const Switches &switches = TheSwitches();
    if (!switches.debug && !switches.log)
        return;
    const std::string line = name + " = " + value + "\n";
    static std::mutex lock;
    static bool firstWrite = true;
    const std::lock_guard<std::mutex> guard(lock);
    if (switches.debug) {
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
    }
    if (switches.log && !DebugFolder().empty()) {
        if (firstWrite && settings::MakeConfigFolder())
            mkdir(DebugFolder().c_str(), 0700);
        std::string path = DebugFolder() + "DebugLog";
        if (switches.threadFiles) {
            path += '_';
            path += std::to_string(static_cast<long>(syscall(SYS_gettid)));
        }
        path += ".txt";
        std::FILE *file = std::fopen(path.c_str(), firstWrite ? "w" : "a");
        firstWrite = false;
        if (file) {
            std::fputs(line.c_str(), file);
            std::fclose(file);
        }
    }
}

} // namespace zyl
