#include "Shared1/settings/SettingsAccess.h"

#include "Shared1/dataio/NumberScan.h"
#include "Shared1/filesystem/TempDirectory.h"
#include "Shared1/num_util/NumberToString.h"
#include "Shared1/settings/ProfileFile.h"
#include "Shared1/settings/SettingsFile.h"

#include <algorithm>
#include <cstdint>

const char *const stNotFoundText = "<&stNotFound&>";

namespace {

// Scans the leading integers of the text as "%d %d ..." does.
bool ScanIntegers(const std::string &text, int *values, int count) {
    const char *position = text.data();
    const char *end = text.data() + text.size();
    for (int i = 0; i < count; ++i) {
        std::int64_t value = 0;
        position = daiScanInteger(position, end, value);
        if (!position)
            return false;
        values[i] = static_cast<int>(static_cast<std::uint32_t>(value));
    }
    return true;
}

std::string DoubleText(double value) { return zyl::NumberToStdString(value, -1, 15, 0); }

std::string WithoutQuotes(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

bool ReadFlag(const std::string &module, const std::string &variable, bool useRegistry,
              int &number) {
    std::string text;
    return stReadSettingsValue(module, variable, text, useRegistry) &&
           ScanIntegers(text, &number, 1);
}

bool ReadColor(const std::string &module, const std::string &variable, bool useRegistry,
               zyl::Color4 &value) {
    std::string text;
    int rgb[3];
    if (!stReadSettingsValue(module, variable, text, useRegistry) || !ScanIntegers(text, rgb, 3))
        return false;
    value.r = static_cast<std::uint8_t>(rgb[0]);
    value.g = static_cast<std::uint8_t>(rgb[1]);
    value.b = static_cast<std::uint8_t>(rgb[2]);
    return true;
}

bool ReadFont(const std::string &module, const std::string &variable, bool useRegistry,
              zyl::Font &value) {
    value = *zyl::GetStockFontRecord2();
    std::string text;
    return stReadSettingsValue(module, variable, text, useRegistry) &&
           zyl::FontRecord::FromText(text, value);
}

} // namespace

bool stReadSettingsValue(const std::string &module, const std::string &variable, std::string &value,
                         bool useRegistry) {
    if (!useRegistry && !stModules().Empty()) {
        const stvariablerec *found = stLookupVariable(module, variable);
        if (!found)
            return false;
        value = found->value;
        return true;
    }
    std::string text =
        zyl::settings::ProfileFile::Instance()->GetString(module, variable, stNotFoundText);
    if (text == stNotFoundText)
        return false;
    value = std::move(text);
    return true;
}

bool stWriteSettingsValue(const std::string &module, const std::string &variable,
                          const std::string &value, bool useRegistry) {
    if (useRegistry)
        return zyl::settings::ProfileFile::Instance()->Write(module, variable, value);
    stvariablerec *entry = stFindVariable(stFindModule(module, true), variable, true);
    if (!entry)
        return false;
    entry->value = value;
    return true;
}

bool stSettingsHasModule(const std::string &module) {
    SettingsTable &store = stModules();
    if (stWriteFile()) {
        store.SetCurrentModule(store.FindModule(module, true));
        return true;
    }
    if (store.Empty())
        return true;
    const int index = store.FindModule(module, false);
    if (index < 0)
        return false;
    store.SetCurrentModule(index);
    return true;
}

bool stSetIntSettingImpl(const std::string &module, const std::string &variable, int value,
                         bool useRegistry) {
    return stWriteSettingsValue(module, variable, std::to_string(value), useRegistry);
}

bool stGetIntSetting(const std::string &module, const std::string &variable, int &value, bool write,
                     bool useRegistry) {
    if (write)
        return stSetIntSettingImpl(module, variable, value, useRegistry);
    std::string text;
    return stReadSettingsValue(module, variable, text, useRegistry) &&
           ScanIntegers(text, &value, 1);
}

bool stGetDoubleSetting(const std::string &module, const std::string &variable, double &value,
                        bool write, bool useRegistry) {
    if (write)
        return stWriteSettingsValue(module, variable, DoubleText(value), useRegistry);
    std::string text;
    double number = 0;
    if (!stReadSettingsValue(module, variable, text, useRegistry) ||
        !daiScanDecimal(text.data(), text.data() + text.size(), number))
        return false;
    value = number;
    return true;
}

bool stGetStringSetting(const std::string &module, const std::string &variable, CString &value,
                        bool write, bool useRegistry) {
    if (write)
        return stWriteSettingsValue(module, variable, value.ToStdString(), useRegistry);
    std::string text;
    if (!stReadSettingsValue(module, variable, text, useRegistry))
        return false;
    value = WithoutQuotes(std::move(text));
    return true;
}

bool stGetStdStringSetting(const std::string &module, const std::string &variable,
                           std::string &value, bool write, bool useRegistry) {
    if (write)
        return stWriteSettingsValue(module, variable, value, useRegistry);
    std::string text;
    if (!stReadSettingsValue(module, variable, text, useRegistry))
        return false;
    value = !text.empty() && text.front() == '"' ? WithoutQuotes(std::move(text)) : text;
    return true;
}

bool stGetBoolSetting(const std::string &module, const std::string &variable, unsigned char &value,
                      bool write, bool useRegistry) {
    if (write)
        return stWriteSettingsValue(module, variable, std::to_string(value), useRegistry);
    int number = 0;
    if (!ReadFlag(module, variable, useRegistry, number))
        return false;
    value = number != 0;
    return true;
}

bool stGetBoolSetting(const std::string &module, const std::string &variable, bool &value,
                      bool write, bool useRegistry) {
    unsigned char flag = value;
    const bool result = stGetBoolSetting(module, variable, flag, write, useRegistry);
    value = flag != 0;
    return result;
}

bool stGetColorSetting(const std::string &module, const std::string &variable, zyl::Color4 &value,
                       bool write, bool useRegistry) {
    if (write)
        return stWriteSettingsValue(module, variable,
                                    std::to_string(value.r) + " " + std::to_string(value.g) + " " +
                                        std::to_string(value.b),
                                    useRegistry);
    return ReadColor(module, variable, useRegistry, value);
}

bool stGetColorRefSetting(const std::string &module, const std::string &variable, int &value,
                          bool write, bool useRegistry) {
    zyl::Color4 color = zyl::Color4::FromColorRef(static_cast<std::uint32_t>(value));
    const bool result = stGetColorSetting(module, variable, color, write, useRegistry);
    value = static_cast<int>(color.ToColorRef());
    return result;
}

bool stGetFontSetting(const std::string &module, const std::string &variable, zyl::Font &value,
                      bool write, bool useRegistry) {
    if (write)
        return stWriteSettingsValue(module, variable, zyl::FontRecord::ToText(value), useRegistry);
    return ReadFont(module, variable, useRegistry, value);
}

bool stSetIntSetting(const std::string &module, const std::string &variable, int value) {
    return stSetIntSettingImpl(module, variable, value, false);
}

bool stSetIntSetting(const std::string &module, const std::string &variable, const int *value) {
    return value && stSetIntSetting(module, variable, *value);
}

bool stSetDoubleSetting(const std::string &module, const std::string &variable, double value) {
    return stWriteSettingsValue(module, variable, DoubleText(value), false);
}

bool stSetBoolSetting(const std::string &module, const std::string &variable, bool value) {
    return stWriteSettingsValue(module, variable, value ? "1" : "0", false);
}

bool stSetFontSetting(const std::string &module, const std::string &variable,
                      const zyl::Font &value) {
    return stWriteSettingsValue(module, variable, zyl::FontRecord::ToText(value), false);
}

bool stLookupSetting(const std::string &module, const std::string &variable, int &value) {
    return stGetIntSetting(module, variable, value, false, false);
}

bool stLookupSettingAlt(const std::string &module, const std::string &variable, double &value) {
    return stGetDoubleSetting(module, variable, value, false, false);
}

bool stLookupStringSetting(const std::string &module, const std::string &variable, CString &value) {
    return stGetStringSetting(module, variable, value, false, false);
}

bool stLookupBoolSetting(const std::string &module, const std::string &variable, bool &value) {
    return stGetBoolSetting(module, variable, value, false, false);
}

bool stLookupFontSetting(const std::string &module, const std::string &variable, zyl::Font &value) {
    return ReadFont(module, variable, false, value);
}

bool stLookupColorSetting(const std::string &module, const std::string &variable,
                          zyl::Color4 &value) {
    return ReadColor(module, variable, false, value);
}

void stInstallProfile() {
    zyl_filesystem::StoredTempDirectorySetting = []() -> std::optional<std::string> {
        std::string folder;
        if (!stReadSettingsValue("Miscellaneous", "SystemTempDirectory", folder, true))
            return std::nullopt;
        return folder;
    };
}
