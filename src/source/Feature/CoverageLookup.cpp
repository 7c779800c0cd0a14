#include "source/Feature/CoverageLookup.h"

#include "Models/kv4/CrossingData.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureQueries.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/rivmod/RivModRivSchematic.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/CoverageType.h"
#include "source/Feature/DrainageOutlets.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/StreamCellSnap.h"
#include "source/Main/FrameCoverageHooks.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seFeaturePointSelection.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"

#include <strings.h>

namespace {

constexpr int kLookupCulvertCoverage = 25;

// Columns of the culvert coverage's arc table.
enum LookupKv4ArcColumn {
    KV4_TYPE = 1,
    KV4_DEFINE_CROSSING = 2,
    KV4_CROSSING_GUID = 4,
    KV4_CROSSING_NAME = 8,
    KV4_CHANNEL_TYPE = 9,
    KV4_BOTTOM_WIDTH = 10,
    KV4_CONSTANT_TAILWATER = 15,
    KV4_ROADWAY_SURFACE = 18,
    KV4_DISCHARGE_COEFFICIENT = 19,
    KV4_ROADWAY_TOP_WIDTH = 20,
};

// A choice index of the arc table (from 0) as the crossing's code (from 1);
// a value outside the choices is kept as it is.
int LookupChoiceToCode(int a_choice, int a_choiceCount) {
    return a_choice >= 0 && a_choice < a_choiceCount ? a_choice + 1 : a_choice;
}

// Restores the tools' point type when it goes out of scope.
class LookupNewPointTypeScope {
  public:
    explicit LookupNewPointTypeScope(int a_type) : m_saved(feNewPointType()) {
        feNewPointType() = a_type;
    }
    ~LookupNewPointTypeScope() { feNewPointType() = m_saved; }
    LookupNewPointTypeScope(const LookupNewPointTypeScope &) = delete;
    LookupNewPointTypeScope &operator=(const LookupNewPointTypeScope &) = delete;

  private:
    int m_saved;
};

} // namespace

namespace cov {

fpointrec *GetPtFromId(int a_id, zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage)
        return nullptr;
    for (fpointrec *first : {coverage->nodelist.list, coverage->pointlist.list})
        for (fpointrec *point = first; point; point = point->next)
            if (point->node && point->node->id == a_id)
                return point;
    return nullptr;
}

farcrec *GetArcFromId(int a_id, zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage)
        return nullptr;
    for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        if (arc->id == a_id)
            return arc;
    return nullptr;
}

std::string MakeUniqueName(const std::string &a_name) {
    std::string candidate = a_name;
    for (int n = 1;;) {
        bool taken = false;
        for (const zyl::coveragerec *coverage = feCoverageList().list; coverage && !taken;
             coverage = coverage->next)
            taken = strcasecmp(feGetCoverageName(coverage).c_str(), candidate.c_str()) == 0;
        if (!taken)
            return candidate;
        candidate = a_name + " (" + std::to_string(++n) + ")";
    }
}

void UpdateCrossingFromArc(farcrec *a_arc) {
    zyl::coveragerec *coverage = a_arc ? a_arc->coverage : nullptr;
    if (!coverage || feGetCoverageType(coverage) != kLookupCulvertCoverage)
        return;
    const ECovAtts &atts = Atts(coverage);
    const int id = a_arc->id;
    int arcType = -1;
    atts.GetArcAtt(id, KV4_TYPE, arcType);
    if (arcType < 1 || arcType > 4)
        return;
    int defineCrossing = 0;
    atts.GetArcAtt(id, KV4_DEFINE_CROSSING, defineCrossing);
    if (defineCrossing == 0)
        return;
    std::string guid;
    atts.GetArcAtt(id, KV4_CROSSING_GUID, guid);
    if (guid.empty())
        return;
    ECrossingData *crossing = kv4FindCrossing(guid);
    if (!crossing)
        return;

    std::string name;
    atts.GetArcAtt(id, KV4_CROSSING_NAME, name);
    crossing->name = name;
    int surface = 0;
    atts.GetArcAtt(id, KV4_ROADWAY_SURFACE, surface);
    crossing->surface = LookupChoiceToCode(surface, 3);
    double weirCoeff = 0.0;
    atts.GetArcAtt(id, KV4_DISCHARGE_COEFFICIENT, weirCoeff);
    crossing->weirCoeff = weirCoeff;
    double roadWidth = 0.0;
    atts.GetArcAtt(id, KV4_ROADWAY_TOP_WIDTH, roadWidth);
    crossing->roadWidth = roadWidth;
    int channelType = 0;
    atts.GetArcAtt(id, KV4_CHANNEL_TYPE, channelType);
    crossing->tailwaterType = LookupChoiceToCode(channelType, 6);
    for (std::size_t value = 0; value < crossing->channelGeometry.size(); ++value) {
        double geometry = 0.0;
        atts.GetArcAtt(id, KV4_BOTTOM_WIDTH + static_cast<int>(value), geometry);
        crossing->channelGeometry[value] = geometry;
    }
    double tailwater = 0.0;
    atts.GetArcAtt(id, KV4_CONSTANT_TAILWATER, tailwater);
    // A new crossing has no rating curve yet: the constant tailwater opens it.
    std::vector<std::vector<double>> &curve = crossing->twRatingCurve;
    if (curve.empty())
        curve.emplace_back();
    if (curve.front().empty())
        curve.front().push_back(0.0);
    curve.front().front() = tailwater;
}

} // namespace cov

void feActivateCoverage(zyl::coveragerec *a_coverage, bool a_selectTreeItem, bool a_force) {
    bool changed = false;
    if (a_coverage != feGetActiveCoverage() || a_force) {
        feSetActiveCoverage(a_coverage, a_selectTreeItem);
        feUpdateMenusForCoverageType();
        feUpdateToolsForCoverageType();
        dpSetDisplayFlag(95, true);
        changed = true;
    }
    if (a_coverage && a_coverage->atts && a_coverage->atts->tree)
        tiSetActiveTree(a_coverage->atts->tree, true);
    if (RivModRivSchematic::EHydraulicSchematic *schematic = rhGetSchematicOfCoverage(a_coverage)) {
        rhSetActiveSchematic(schematic, false);
        dpSetDisplayFlag(113, true);
        RequestGraphicsRefresh();
    } else if (changed) {
        RequestGraphicsRefresh();
    }
}

zyl::coveragerec *feFindOrCreateCoverage(int a_type, const std::string &a_name) {
    zyl::coveragerec *coverage = feGetCoverageOfType(a_type, nullptr);
    if (!coverage) {
        coverage = feNewCoverage(&feCoverageList(), true, nullptr, "new coverage");
        if (!coverage)
            return nullptr;
        coverage->SetNameString(cov::MakeUniqueName(a_name));
        feSetCoverageType(coverage, a_type, false);
    }
    if (coverage != feGetActiveCoverage())
        feActivateCoverage(coverage, true, false);
    return coverage;
}

fpointrec *feAddOutletPoint(zyl::coveragerec *a_coverage, double a_x, double a_y, double a_z) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage)
        return nullptr;
    const LookupNewPointTypeScope outletType(kOutletPointType);
    Pt3d location(a_x, a_y, a_z);
    const auto dem = zyl::dem::GetActiveDem();
    if (dem && dem->HasCellData())
        dmSnapToStreamCell(location);

    fpointrec *nearest = nullptr;
    const double distance = feFindNearestPoint(location.x, location.y, nearest, coverage, 'p');
    fpointrec *point = nullptr;
    if (nearest && distance <= 1e-6) {
        point = nearest;
        if (!point->node || !point->node->atts || point->node->atts->type != kOutletPointType) {
            seUnselectFeaturePoints(false);
            seToggleFeaturePoint(point, false);
            feToggleOutletPoint(point);
        }
    } else {
        feNewFeaturePoint(coverage, point, 'p', &location);
        if (!point)
            return nullptr;
        point->location = location;
        feUpdateDrainageNodeAtts(point, coverage);
        feUpdateStreamOutlets(coverage);
        feUpdateDrainageUnitsToPolygons(coverage);
    }
    vwExtendZRange({point->location.z});
    return point;
}
