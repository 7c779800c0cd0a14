#include "Shared1/settings/ConfigFolder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zyl::settings {

std::string ConfigFolder() {
    const char *config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return std::string(config) + "/JUVL/";
    const char *home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd *entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (!home || home[0] != '/')
        return std::string();
    return std::string(home) + "/.config/JUVL/";
}

bool MakeConfigFolder() {
    const std::string folder = ConfigFolder();
    if (folder.empty())
        return false;
    const std::filesystem::path path(folder);
    std::error_code error;
    // The base folder as the XDG rules make it; our own folder private.
    std::filesystem::create_directories(path.parent_path().parent_path(), error);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return std::filesystem::is_directory(path, error);
}

std::string SettingsFilePath() {
    const std::string folder = ConfigFolder();
    return folder.empty() ? std::string() : folder + "YVD101.INI";
}

} // namespace zyl::settings
