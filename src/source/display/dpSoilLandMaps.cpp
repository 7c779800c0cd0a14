#include "source/display/dpSoilLandMaps.h"

#include "shared/graphics/grReservedColors.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/terrain/tin/tinrecord.h"

#include <set>

zyl::displayattribute g_soilgroupatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_landuseatt = dpHiddenDisplayAttribute();

namespace {

using SoilLandIdMap = std::map<std::int32_t, zyl::displayattribute>;

// Adds the soil (or land-use) ids of the active TIN's triangles; false when
// the TIN has no drainage data to carry them.
bool dpAddTinSoilLandIds(bool soil, std::set<std::int32_t> &ids) {
    const tinrecord *tin = tnGetActiveTin();
    if (!tin || !flHasDrainageData(*tin))
        return false;
    for (const trianglerec *triangle = tin->triangles.head; triangle; triangle = triangle->next) {
        std::int32_t soilId = -1, landId = -1;
        if (!trGetSoilLandIds(*triangle, soilId, landId))
            continue;
        const std::int32_t id = soil ? soilId : landId;
        if (id >= 0)
            ids.insert(id);
    }
    return true;
}

void dpRefreshSoilLandMap(SoilLandIdMap &map, const std::set<std::int32_t> &ids, bool soil) {
    for (auto entry = map.begin(); entry != map.end();)
        entry = ids.count(entry->first) ? std::next(entry) : map.erase(entry);
    for (const std::int32_t id : ids) {
        if (map.count(id))
            continue;
        zyl::displayattribute attribute;
        attribute.type = zyl::FILL_ATT;
        grGetReservedColor(id % grReservedColorCount, attribute.color);
        attribute.u.kind5.first = soil ? id % 23 : 0;
        map.emplace(id, attribute);
    }
}

bool dpCollectSoilLandIds(bool soil) {
    std::set<std::int32_t> ids;
    const zyl::displayattribute &shownBy = soil ? g_soilgroupatt : g_landuseatt;
    const bool shown = dpAddTinSoilLandIds(soil, ids) && shownBy.on;
    dpRefreshSoilLandMap(soil ? dpSoilTypeMap() : dpLandUseMap(), ids, soil);
    return shown;
}

} // namespace

SoilLandIdMap &dpSoilTypeMap() {
    static SoilLandIdMap map;
    return map;
}

SoilLandIdMap &dpLandUseMap() {
    static SoilLandIdMap map;
    return map;
}

bool dpCollectSoilTypeIds() { return dpCollectSoilLandIds(true); }

bool dpCollectLandUseIds() { return dpCollectSoilLandIds(false); }
