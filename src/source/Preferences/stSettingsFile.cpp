#include "source/Preferences/stSettingsFile.h"

#include "Shared1/settings/ConfigFolder.h"
#include "Shared1/settings/SettingsFile.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnSerializeContourOptions.h"

namespace {
constexpr const char *kDemContourSection = "DEM Contour Options";

std::string &SettingsFileRead() {
    static std::string path;
    return path;
}
} // namespace

bool stReadSettingsFile(std::string &path, const std::string &folder, const std::string &name) {
    const std::string settingsFolder = folder.empty() ? zyl::settings::ConfigFolder() : folder;
    path = settingsFolder.empty() ? std::string() : settingsFolder + name;
    SettingsFileRead() = path;
    if (path.empty() || !stLoadFile(path))
        return false;
    cnSerializeContourOptions(*cnGetGlobalContourOptions(), false, kDemContourSection);
    cnGetGlobalContourOptions()->legend.Serialize(false);
    return true;
}

bool stWriteSettingsFile() {
    const std::string &path = SettingsFileRead();
    if (path.empty() || !zyl::settings::MakeConfigFolder())
        return false;
    cnSerializeContourOptions(*cnGetGlobalContourOptions(), true, kDemContourSection);
    cnGetGlobalContourOptions()->legend.Serialize(true);
    return stOpenFileForWrite(path) && stCloseFile();
}
