#include "Shared1/latlon/WktRegistry.h"

#include <mutex>
#include <unordered_map>

namespace zyl::latlon {

namespace {

constexpr int kKeyPartBits = 16;

std::mutex g_mutex;

std::unordered_map<uint64_t, WktSystem> &Registry() {
    static std::unordered_map<uint64_t, WktSystem> registry;
    return registry;
}

bool WktKeyOfRecord(const GmProjection &a_record, uint64_t &a_key) {
    if (a_record.mProjSys != GM_PRJ_WKT)
        return false;
    a_key = 0;
    for (int part = 0; part < GM_WKT_KEY_PARTS; ++part) {
        double value = GmAttrValue(a_record, GM_ATTR_WKT_KEY + part, -1);
        if (!(value >= 0 && value < (1 << kKeyPartBits)) || value != static_cast<int>(value))
            return false;
        a_key |= static_cast<uint64_t>(value) << (kKeyPartBits * part);
    }
    return true;
}

} // namespace

uint64_t WktContentKey(std::string_view a_wkt) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : a_wkt) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool RegisterWktSystem(uint64_t a_key, const WktSystem &a_system) {
    std::lock_guard lock(g_mutex);
    auto [found, added] = Registry().emplace(a_key, a_system);
    return added || found->second.wkt == a_system.wkt;
}

void AddWktKeyAttrs(GmProjection &a_record, uint64_t a_key) {
    for (int part = 0; part < GM_WKT_KEY_PARTS && a_record.mNumAttrs < GM_MAX_PROJ_ATTR; ++part) {
        GmProjAttrValue &attr = a_record.mAttrList[a_record.mNumAttrs++];
        attr.mAttr = static_cast<int16_t>(GM_ATTR_WKT_KEY + part);
        attr.mValue = static_cast<double>((a_key >> (kKeyPartBits * part)) & 0xFFFF);
    }
}

std::optional<WktSystem> WktSystemOfRecord(const GmProjection &a_record) {
    uint64_t key = 0;
    if (!WktKeyOfRecord(a_record, key))
        return std::nullopt;
    std::lock_guard lock(g_mutex);
    auto found = Registry().find(key);
    if (found == Registry().end())
        return std::nullopt;
    return found->second;
}

} // namespace zyl::latlon
