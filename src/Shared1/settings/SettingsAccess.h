#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/fonts/Font.h"
#include "platform/mfc/CString.h"

#include <string>

// Typed settings by module and variable name. Each call uses either the
// settings store (the loaded settings file) or the application profile: the
// use-registry flag chooses, and reads fall back to the profile while no
// settings file is loaded. Numbers are read as the C library scans them: the
// leading number counts and the rest of the text is ignored.

// Passed to the profile read as its default: no setting holds it.
extern const char *const stNotFoundText;

bool stReadSettingsValue(const std::string &module, const std::string &variable, std::string &value,
                         bool useRegistry);
bool stWriteSettingsValue(const std::string &module, const std::string &variable,
                          const std::string &value, bool useRegistry);
// While a settings file is open for writing the module is created; else
// false when a loaded store lacks it. The module becomes the current one.
bool stSettingsHasModule(const std::string &module);

// Exchange: with `write` set the value is stored, else it is read and, when
// it converts, replaces the value. True when written, or read and converted.
bool stGetIntSetting(const std::string &module, const std::string &variable, int &value, bool write,
                     bool useRegistry);
bool stSetIntSettingImpl(const std::string &module, const std::string &variable, int value,
                         bool useRegistry);
// Written by the number formatter (automatic decimals, width 15), so at
// most 14 significant digits survive.
bool stGetDoubleSetting(const std::string &module, const std::string &variable, double &value,
                        bool write, bool useRegistry);
// Reading removes every double quote.
bool stGetStringSetting(const std::string &module, const std::string &variable, CString &value,
                        bool write, bool useRegistry);
// Reading removes the double quotes only when the text starts with one.
bool stGetStdStringSetting(const std::string &module, const std::string &variable,
                           std::string &value, bool write, bool useRegistry);
// Written as the decimal value of the flag; any non-zero number reads true.
bool stGetBoolSetting(const std::string &module, const std::string &variable, unsigned char &value,
                      bool write, bool useRegistry);
bool stGetBoolSetting(const std::string &module, const std::string &variable, bool &value,
                      bool write, bool useRegistry);
// "%d %d %d" of red, green and blue; reading takes the low byte of each and
// leaves the fourth byte alone.
bool stGetColorSetting(const std::string &module, const std::string &variable, zyl::Color4 &value,
                       bool write, bool useRegistry);
// A Windows colour value through the colour text; bits 24 to 31 end up clear
// in every case.
bool stGetColorRefSetting(const std::string &module, const std::string &variable, int &value,
                          bool write, bool useRegistry);
// Reading starts from stock font 2, which a missing or broken text leaves.
bool stGetFontSetting(const std::string &module, const std::string &variable, zyl::Font &value,
                      bool write, bool useRegistry);

// Writers into the store, creating module and variable.
bool stSetIntSetting(const std::string &module, const std::string &variable, int value);
bool stSetIntSetting(const std::string &module, const std::string &variable, const int *value);
bool stSetDoubleSetting(const std::string &module, const std::string &variable, double value);
bool stSetBoolSetting(const std::string &module, const std::string &variable, bool value);
bool stSetFontSetting(const std::string &module, const std::string &variable,
                      const zyl::Font &value);

// Reads: the store while it holds anything, else the profile.
bool stLookupSetting(const std::string &module, const std::string &variable, int &value);
bool stLookupSettingAlt(const std::string &module, const std::string &variable, double &value);
bool stLookupStringSetting(const std::string &module, const std::string &variable, CString &value);
bool stLookupBoolSetting(const std::string &module, const std::string &variable, bool &value);
bool stLookupFontSetting(const std::string &module, const std::string &variable, zyl::Font &value);
bool stLookupColorSetting(const std::string &module, const std::string &variable,
                          zyl::Color4 &value);

// Start-up: makes the settings the source of the temporary folder's stored
// folder (module "Miscellaneous", variable "SystemTempDirectory").
void stInstallProfile();

template <typename T> T stClamp(const T &value, const T &low, const T &high) {
    if (value < low)
        return low;
    if (high < value)
        return high;
    return value;
}
