#pragma once

#include <string>

// The application profile, the program's store of settings that belong to
// the user rather than to a settings file (window positions, recent files,
// choices): the profile file of the settings folder.
namespace zyl::settings {

// The entry's text, or fallback when the profile has no such entry.
std::string GetProfileString(const std::string &section, const std::string &entry,
                             const std::string &fallback);
// False when the profile could not be written.
bool WriteProfileString(const std::string &section, const std::string &entry,
                        const std::string &value);
// The entry read as a decimal integer, or fallback when it is missing or not
// a number.
int GetProfileInt(const std::string &section, const std::string &entry, int fallback);
bool WriteProfileInt(const std::string &section, const std::string &entry, int value);

// The profile's file.
std::string ProfilePath();

} // namespace zyl::settings
