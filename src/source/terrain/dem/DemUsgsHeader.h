#pragma once

#include "source/terrain/dem/DemImportState.h"

#include <optional>
#include <string>
#include <string_view>

// The A record of a USGS DEM in native form; 1 when read, 0 when the file
// cannot be opened.
int dmiReadUSGSDemHeader(const std::string &a_path, demheaderrec &a_header);
// Kind 5: an SDTS transfer when the identification module of the path's
// prefix opens (a_resolvedKind 4), else a native USGS DEM (0).
bool dmiReadUsgsOrSdtsHeader(const std::string &a_path, demheaderrec &a_header,
                             std::int32_t &a_resolvedKind);
// A USGS real: "D" or "d" exponents are read as "E"; empty when no number.
std::optional<double> dmiUsgsReal(std::string_view a_text);
std::optional<int> dmiUsgsInt(std::string_view a_text);
