#pragma once

#include <cstdint>

// The Windows integer truth value that older interfaces return: 1 for
// success, 0 for failure.
using BOOL = int;

// The Windows GUID record: a 32-bit, two 16-bit fields and eight bytes.
struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    unsigned char Data4[8];
};
