#pragma once

#include <cstdint>

// A number derived from a name, from base + 10000 on; the same name gives
// the same number in every run.
std::int32_t gnNameToId(std::int32_t base, const char *name);
