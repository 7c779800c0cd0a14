#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zyl::latlon {

// The State Plane zones by zone code ("Alabama East - 0101" under 101). The
// District of Columbia shares Maryland's zone 1900 and is listed under 800.
const std::map<int32_t, std::string> &Nad27ZoneNames();
const std::map<int32_t, std::string> &Nad83ZoneNames();

} // namespace zyl::latlon
