#pragma once

#include <string>

struct cnContourOptions;

// Writes the options to, or reads them from, the section of the settings
// file. A read sets only what its key holds; a "boldevery" below 1 is taken
// as 1.
void cnSerializeContourOptions(cnContourOptions &options, bool write, const std::string &section);
