#include "source/Feature/CoverageType.h"

#include "shared/etree/ETreeItem.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Main/FrameCoverageHooks.h"

namespace {

constexpr int kCoverageTypeDrainage = 0;

// The point type the tools give new points in a coverage of the type.
int NewPointTypeForCoverageType(int a_coverageType) {
    switch (a_coverageType) {
    case 11: // Rain Gage
        return 6;
    case 25: // KV-4 Culvert
        return 30;
    case 26: // Storm Drain
    case 27: // Sanitary Sewer
    case 29: // Water Distribution
        return 31;
    default:
        return 0;
    }
}

struct CoverageTypeListEntry {
    const char *name;
    int type;
};

constexpr CoverageTypeListEntry kCoverageTypeList[] = {{"1D-Hyd Centerline", 20},
                                                       {"1D-Hyd Cross Section", 21},
                                                       {"Area Property", 22},
                                                       {"CE-QUAL-W2 Branch", 15},
                                                       {"CE-QUAL-W2 Segment", 14},
                                                       {"Drainage", 0},
                                                       {"Flood Barrier", 12},
                                                       {"Flood Extent", 13},
                                                       {"General", 17},
                                                       {"GSSHA", 3},
                                                       {"GSSHA Storm Drain", 28},
                                                       {"KV-4 Culvert", 25},
                                                       {"Land Use", 1},
                                                       {"MODRAT DPA Zone", 7},
                                                       {"NSS Region", 24},
                                                       {"Rain Gage", 11},
                                                       {"Rainfall Zone", 6},
                                                       {"Runoff Coefficient", 4},
                                                       {"Sanitary Sewer", 27},
                                                       {"Soil Type", 2},
                                                       {"Storm Drain", 26},
                                                       {"Time Computation", 5},
                                                       {"Water Distribution", 29}};

constexpr int kCoverageListGeneralType = 17;
constexpr int kCoverageListGeneralIndex = 8;

} // namespace

void feGetCoverageTypeNames(std::vector<std::string> &a_names) {
    for (const CoverageTypeListEntry &entry : kCoverageTypeList)
        a_names.emplace_back(entry.name);
}

int feCoverageTypeFromIndex(int a_index) {
    if (a_index < 0 || a_index >= int(std::size(kCoverageTypeList)))
        return kCoverageListGeneralType;
    return kCoverageTypeList[a_index].type;
}

int feCoverageTypeToIndex(int a_type) {
    for (int index = 0; index < int(std::size(kCoverageTypeList)); ++index)
        if (kCoverageTypeList[index].type == a_type)
            return index;
    return kCoverageListGeneralIndex;
}

int feGetCoverageType(const zyl::coveragerec *a_coverage) {
    return a_coverage && a_coverage->atts ? a_coverage->atts->GetCoverageType() : -1;
}

void feSetCoverageType(zyl::coveragerec *a_coverage, int a_type, bool a_force) {
    if (!a_coverage || !a_coverage->atts)
        return;
    fcoverageattrec &atts = *a_coverage->atts;
    if (!a_force && atts.GetCoverageType() == a_type)
        return;
    cov::Atts(a_coverage).Init(a_type);
    atts.coverageType = a_type;
    if (a_type == kCoverageTypeDrainage && !atts.tree)
        atts.tree = std::make_shared<HydroTree>();
    feUpdateToolsForCoverageType();
}

zyl::coveragerec *feGetCoverageOfType(int a_type, zyl::coveragelisttype *a_list) {
    std::vector<zyl::coveragerec *> ofType;
    feGetCoveragesOfType(ofType, a_type, a_list);
    for (zyl::coveragerec *coverage : ofType)
        if (coverage->treeitem && coverage->treeitem->IsActive())
            return coverage;
    return ofType.empty() ? nullptr : ofType.front();
}

void feGetCoveragesOfType(std::vector<zyl::coveragerec *> &a_coverages, int a_type,
                          zyl::coveragelisttype *a_list) {
    a_coverages.clear();
    const zyl::coveragelisttype &list = a_list ? *a_list : feCoverageList();
    for (zyl::coveragerec *coverage = list.list; coverage; coverage = coverage->next)
        if (feGetCoverageType(coverage) == a_type)
            a_coverages.push_back(coverage);
}

int &feNewPointType() {
    static int type = 0;
    return type;
}

void feUpdateToolsForCoverageType() {
    const int coverageType = feGetCoverageType(feGetActiveCoverage());
    feNewPointType() = NewPointTypeForCoverageType(coverageType);
    if (const auto &hook = frameCoverageHooks().updateToolsForCoverageType)
        hook(coverageType);
}

bool feGetDrainageCoverageContents(const zyl::coveragerec *a_coverage) {
    const zyl::coveragerec *coverage = a_coverage ? a_coverage : feGetCoverageOfType(0, nullptr);
    return coverage && (coverage->NumNodes() > 0 || coverage->pointlist.numfpoints > 0 ||
                        coverage->arclist.numfarcs > 0);
}
