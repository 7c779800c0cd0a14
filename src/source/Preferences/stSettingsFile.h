#pragma once

#include <string>

// The program's settings file. Reads the file of the name in the settings
// folder whole into the settings store; the path found goes to `path`
// (empty when there is no settings folder). False when it cannot be read
// (a first run has none), the store then stays empty. The DEM contour
// options are read from it and written to it.
bool stReadSettingsFile(std::string &path, const std::string &folder, const std::string &name);
// Writes the store whole to the file that was read; false when there is none
// or it cannot be written, in which case the old file stays.
bool stWriteSettingsFile();
