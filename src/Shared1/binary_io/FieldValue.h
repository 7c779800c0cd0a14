#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace zyl {

// One attribute value of a GIS field as its reader hands it over; empty when
// the field holds no value.
using FieldValue = std::variant<std::monostate, int32_t, int64_t, float, double, std::string>;

} // namespace zyl
