#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace gssha {

// The GSSHA attributes of one 2-D grid cell, by attribute name: six 4-byte
// words each. Holds only what the datasets use so far.
class ECellAtts {
  public:
    using Record = std::array<std::int32_t, 6>;
    std::map<std::string, Record> records;
};

} // namespace gssha
