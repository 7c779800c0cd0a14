// A settings-file text, loaded as the settings file and as the application
// profile: every variable of every section read through each typed reader
// (fonts and colours included) from the store, and those of the first
// sections from the profile too; then the module array built and read back.
#include "FuzzTarget.h"

#include "Shared1/settings/ConfigFolder.h"
#include "Shared1/settings/Profile.h"
#include "Shared1/settings/ProfileFile.h"
#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/settings/SettingsFile.h"

#include <utility>
#include <vector>

namespace {

void ReadTyped(const std::string &a_module, const std::string &a_variable, bool a_profile) {
    std::string text;
    stReadSettingsValue(a_module, a_variable, text, a_profile);
    stSettingsHasModule(a_module);
    int integer = 7;
    stGetIntSetting(a_module, a_variable, integer, false, a_profile);
    double real = 7;
    stGetDoubleSetting(a_module, a_variable, real, false, a_profile);
    CString string;
    stGetStringSetting(a_module, a_variable, string, false, a_profile);
    std::string stdString;
    stGetStdStringSetting(a_module, a_variable, stdString, false, a_profile);
    unsigned char byteFlag = 0;
    stGetBoolSetting(a_module, a_variable, byteFlag, false, a_profile);
    bool flag = false;
    stGetBoolSetting(a_module, a_variable, flag, false, a_profile);
    zyl::Color4 color;
    stGetColorSetting(a_module, a_variable, color, false, a_profile);
    int colorRef = 0;
    stGetColorRefSetting(a_module, a_variable, colorRef, false, a_profile);
    if (colorRef & 0xFF000000)
        yvd_fuzz::Fail("a colour value with bits 24 to 31 set");
    zyl::Font font;
    if (stGetFontSetting(a_module, a_variable, font, false, a_profile)) {
        char buffer[zyl::FontRecord::kTextBufferSize];
        zyl::FontRecord::ToTextBuffer(font, buffer);
        zyl::FontRecord::GetLogFont(font);
    }
    stLookupSetting(a_module, a_variable, integer);
    stLookupSettingAlt(a_module, a_variable, real);
    stLookupStringSetting(a_module, a_variable, string);
    stLookupBoolSetting(a_module, a_variable, flag);
    stLookupFontSetting(a_module, a_variable, font);
    stLookupColorSetting(a_module, a_variable, color);
    if (a_profile) {
        zyl::settings::GetProfileString(a_module, a_variable, "");
        zyl::settings::GetProfileInt(a_module, a_variable, 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = yvd_fuzz::WriteScratchFile("YVD101.INI", data, size);
    std::vector<std::pair<std::string, std::string>> keys;
    SettingsTable table;
    if (table.Load(path) == SettingsTable::LoadResult::Loaded)
        for (const stmodulerec &module : table.Modules())
            for (const stvariablerec &variable : module.variables)
                keys.emplace_back(module.name, variable.name);

    stClearModules(false);
    if (stLoadFile(path)) {
        for (const auto &[module, variable] : keys)
            ReadTyped(module, variable, false);
        stBuildModuleArray(true);
        stClearModules(false);
        stReadModuleArray();
    }

    // The profile: the store empty, so that the lookups read it too. Each
    // read loads the file again, so only the first keys.
    stClearModules(false);
    if (!zyl::settings::MakeConfigFolder())
        yvd_fuzz::Fail("cannot make the settings folder");
    const std::string profile = zyl::settings::ProfileFile::Path();
    yvd_fuzz::WriteScratchFile(profile.substr(yvd_fuzz::Scratch().size()), data, size);
    for (size_t i = 0; i < keys.size() && i < 16; ++i)
        ReadTyped(keys[i].first, keys[i].second, true);
    // Keys no section holds.
    ReadTyped("", "", true);
    ReadTyped("", "", false);
    stModuleNames.clear();
    stModuleValues.clear();
    return 0;
}
