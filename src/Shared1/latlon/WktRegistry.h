#pragma once

#include "Shared1/latlon/GmProjection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The WKT texts of the systems that records name by content key
// (GM_PRJ_WKT). A record has no room for the text, so the process keeps it
// here for good; the key depends on the text alone, so the same system gets
// the same record in every process. Safe to use from any thread.
namespace zyl::latlon {

struct WktSystem {
    std::string wkt; // normalised: ESRI WKT on one line
    std::string name;
    std::string datumName;
};

// 64-bit FNV-1a of the text.
uint64_t WktContentKey(std::string_view a_wkt);

// False, and nothing changes, when the key already holds another text.
bool RegisterWktSystem(uint64_t a_key, const WktSystem &a_system);

// Appends the key to the record's attributes.
void AddWktKeyAttrs(GmProjection &a_record, uint64_t a_key);

// The registered system a GM_PRJ_WKT record names; none for other records
// and for keys this process has not registered.
std::optional<WktSystem> WktSystemOfRecord(const GmProjection &a_record);

} // namespace zyl::latlon
