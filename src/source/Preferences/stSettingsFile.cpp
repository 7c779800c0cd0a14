#include "source/Preferences/stSettingsFile.h"

#include "Shared1/settings/ConfigFolder.h"
#include "Shared1/settings/SettingsFile.h"

namespace {
std::string &SettingsFileRead() {
    static std::string path;
    return path;
}
} // namespace

bool stReadSettingsFile(std::string &path, const std::string &folder, const std::string &name) {
    const std::string settingsFolder = folder.empty() ? zyl::settings::ConfigFolder() : folder;
    path = settingsFolder.empty() ? std::string() : settingsFolder + name;
    SettingsFileRead() = path;
    return !path.empty() && stLoadFile(path);
}

bool stWriteSettingsFile() {
    const std::string &path = SettingsFileRead();
    if (path.empty() || !zyl::settings::MakeConfigFolder())
        return false;
    return stOpenFileForWrite(path) && stCloseFile();
}
