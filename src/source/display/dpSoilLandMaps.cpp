#include "source/display/dpSoilLandMaps.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/graphics/grReservedColors.h"
#include "source/Feature/CoverageType.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/terrain/tin/tinrecord.h"

#include <set>
#include <vector>

zyl::displayattribute g_soilgroupatt = dpHiddenDisplayAttribute();
zyl::displayattribute g_landuseatt = dpHiddenDisplayAttribute();

namespace {

using SoilLandIdMap = std::map<std::int32_t, zyl::displayattribute>;

constexpr int kSoilTypeCoverage = 2;
constexpr int kLandUseCoverage = 1;

// Where the ids of one map come from and what shows them.
struct SoilLandSource {
    bool soil;
    int coverageType;
    const ClassGrid &grid;
    bool gridShown;
    const zyl::displayattribute &tinShownBy;
};

// Adds the ids of the polygons of the source's coverages; true when one of
// those coverages is visible. A hidden coverage still lends its ids.
bool dpAddCoverageSoilLandIds(const SoilLandSource &source, std::set<std::int32_t> &ids) {
    std::vector<zyl::coveragerec *> coverages;
    feGetCoveragesOfType(coverages, source.coverageType, nullptr);
    bool shown = false;
    for (const zyl::coveragerec *coverage : coverages) {
        for (const fpolyrec *polygon = coverage->polylist.list; polygon; polygon = polygon->next) {
            if (polygon->id == 0 || !polygon->atts)
                continue;
            const int id = source.soil ? polygon->atts->soilid : polygon->atts->landuseid;
            if (id >= 0)
                ids.insert(id);
        }
        shown = shown || coverage->visible;
    }
    return shown;
}

bool dpAddGridSoilLandIds(const SoilLandSource &source, std::set<std::int32_t> &ids) {
    const ClassGrid &grid = source.grid;
    if (!grid.Exists())
        return false;
    for (std::int32_t col = 0; col < grid.numCols; ++col)
        for (std::int32_t row = 0; row < grid.numRows; ++row)
            if (const std::int32_t id = grid.At(col, row); id >= 0)
                ids.insert(id);
    return source.gridShown;
}

// Adds the soil (or land-use) ids of the active TIN's triangles, which
// carry them only with drainage data.
bool dpAddTinSoilLandIds(const SoilLandSource &source, std::set<std::int32_t> &ids) {
    const tinrecord *tin = tnGetActiveTin();
    if (!tin || !flHasDrainageData(*tin))
        return false;
    for (const trianglerec *triangle = tin->triangles.head; triangle; triangle = triangle->next) {
        std::int32_t soilId = -1, landId = -1;
        if (!trGetSoilLandIds(*triangle, soilId, landId))
            continue;
        const std::int32_t id = source.soil ? soilId : landId;
        if (id >= 0)
            ids.insert(id);
    }
    return source.tinShownBy.on;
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

bool dpCollectSoilLandIds(const SoilLandSource &source) {
    std::set<std::int32_t> ids;
    // Every source is walked: a hidden one still lends its ids.
    const bool fromCoverages = dpAddCoverageSoilLandIds(source, ids);
    const bool fromGrid = dpAddGridSoilLandIds(source, ids);
    const bool fromTin = dpAddTinSoilLandIds(source, ids);
    dpRefreshSoilLandMap(source.soil ? dpSoilTypeMap() : dpLandUseMap(), ids, source.soil);
    return fromCoverages || fromGrid || fromTin;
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

bool dpCollectSoilTypeIds() {
    return dpCollectSoilLandIds(
        {true, kSoilTypeCoverage, dmSoilTypeGrid(), g_soilgroupatt.on, g_soilgroupatt});
}

bool dpCollectLandUseIds() {
    return dpCollectSoilLandIds(
        {false, kLandUseCoverage, dmLandUseGrid(), g_displaydemlandusegrids, g_landuseatt});
}
