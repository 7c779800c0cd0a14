#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The program-wide display order: categories of display lists (0 drainage,
// 1 map, 2 scattered, 3 2-D grid, 4 TIN, 5 DEM data), first entry on top.
// The rebuild walks it from the last entry to the first.

// The user's order is in use (settings section "Display Order", true when
// the key is missing).
extern bool g_usedisporder;
std::vector<std::int32_t> &dpDisplayOrderNumbers();
// In step with the numbers: entry i names the category of number i.
std::vector<std::string> &dpDisplayOrderNames();

// The six categories in number order; the use flag is not touched.
void dpResetDisplayOrder();
