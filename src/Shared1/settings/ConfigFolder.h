#pragma once

#include <string>

namespace zyl::settings {

// The program's folder of settings: $XDG_CONFIG_HOME/JUVL/ when that names an
// absolute folder, else ~/.config/JUVL/; it ends with "/". Empty when
// neither the variable nor a home folder is known.
std::string ConfigFolder();
// Creates the folder (private to the user) when it is missing; false when it
// cannot be made.
bool MakeConfigFolder();

// The settings file, "YVD101.INI" in the settings folder.
std::string SettingsFilePath();

} // namespace zyl::settings
