#pragma once

#include <cstdint>
#include <string>

// The import kind of a raster file from its extension and first line: 1, 2,
// 3, 5, 6 or 7; -1 when it cannot be opened or has no readable first word.
std::int32_t dmGetRasterType(const std::string &a_path);
