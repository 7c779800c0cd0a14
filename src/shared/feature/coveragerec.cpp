#include "shared/feature/coveragerec.h"

#include "Shared1/latlon/CovCoordSys.h"
#include "Shared1/latlon/LaICoordSys.h"
#include "Shared1/util/EGuidManager.h"
#include "Shared1/util/EMetadata.h"
#include "Shared1/util/Random15.h"
#include "shared/feature/ArcSelectSignal.h"
#include "shared/feature/CoverageTreeHooks.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/flineutl.h"
#include "zylng/geometry/geoms.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

zyl::coveragerec *&ActiveCoverageSlot() {
    static zyl::coveragerec *active = nullptr;
    return active;
}

bool CoverageIdTaken(const zyl::coveragelisttype &a_list, std::int32_t a_id) {
    for (const zyl::coveragerec *coverage = a_list.list; coverage; coverage = coverage->next)
        if (coverage->covid == a_id)
            return true;
    return false;
}

} // namespace

CoverageTreeHooks &feCoverageTreeHooks() {
    static CoverageTreeHooks hooks;
    return hooks;
}

namespace zyl {

coveragerec::coveragerec(bool a_withMetadata)
    : selfptr(this, [](coveragerec *) {}), guid(std::make_unique<EGuidManager>()) {
    coordsys = std::make_shared<latlon::CovCoordSys>(selfptr);
    arclist.selectsignal = std::make_shared<ArcSelectSignal>();
    if (a_withMetadata)
        metadata = std::make_unique<EMetadata>();
}

coveragerec::~coveragerec() = default;

bool coveragerec::GetExtents(Pt3d &a_min, Pt3d &a_max) const {
    if (!pointlist.list && !nodelist.list)
        return false;
    const double big = std::numeric_limits<double>::max();
    Pt3d low(big, big, big), high(-big, -big, -big);
    for (const fpointlisttype *points : {&pointlist, &nodelist})
        for (const fpointrec *point = points->list; point; point = point->next)
            gmAddToExtents(point->location, low, high);
    a_min = low;
    a_max = high;
    return true;
}

void coveragerec::ChangeCoordSys(const LaCoordinateSystem &a_system) {
    coordsys->ReprojectTo(a_system);
    for (farcrec *arc = arclist.list; arc; arc = arc->next)
        feComputeArcMidpoint(this, arc);
    feComputePolyLabelLocations(polylist.list);
}

void coveragerec::SetName(const std::string &a_name) {
    name = a_name;
    const auto &setName = feCoverageTreeHooks().setName;
    if (treeitem && setName)
        name = setName(treeitem, a_name);
}

void coveragerec::SetVisible(bool a_visible, bool a_updateTree) {
    visible = a_visible ? 1 : 0;
    const auto &setChecked = feCoverageTreeHooks().setChecked;
    if (treeitem && a_updateTree && setChecked)
        setChecked(treeitem, a_visible);
}

void coveragerec::SetMaxNodeId(std::int32_t a_id, bool a_force) {
    if (a_force || a_id > maxnodeid)
        maxnodeid = a_id;
}

int coveragerec::NumNodes() const {
    int count = 0;
    for (const fpointrec *point = nodelist.list; point; point = point->next)
        count += point->node ? 1 : 0;
    return count;
}

int coveragerec::NumVerts() const {
    int count = 0;
    for (const fpointrec *point = nodelist.list; point; point = point->next)
        count += point->node ? 0 : 1;
    return count;
}

void coveragerec::BuildVertexArcIndex(bool a_selectedOnly) {
    vertexarcindex = std::make_unique<std::map<const fpointrec *, farcrec *>>();
    for (farcrec *arc = arclist.list; arc; arc = arc->next)
        if (!a_selectedOnly || arc->selected)
            AddArcToVertexArcIndex(arc);
}

void coveragerec::AddArcToVertexArcIndex(farcrec *a_arc) {
    for (fpointptrrec *entry = a_arc->points; entry; entry = entry->next)
        SetVertexArc(entry->fpoint, a_arc);
}

void coveragerec::SetVertexArc(const fpointrec *a_vertex, farcrec *a_arc) {
    if (vertexarcindex)
        (*vertexarcindex)[a_vertex] = a_arc;
}

farcrec *coveragerec::FindVertexArc(const fpointrec *a_vertex) const {
    if (!vertexarcindex)
        return nullptr;
    auto found = vertexarcindex->find(a_vertex);
    return found == vertexarcindex->end() ? nullptr : found->second;
}

void coveragerec::EraseVertex(const fpointrec *a_vertex) {
    if (vertexarcindex)
        vertexarcindex->erase(a_vertex);
}

void coveragerec::FreeVertexArcIndex() { vertexarcindex.reset(); }

void coveragerec::ResetArcList() {
    arclist.list = nullptr;
    arclist.tail = nullptr;
    arclist.numfarcs = 0;
    arclist.idgaps = 0;
}

void coveragerec::ResetArcGroupList() {
    arcgrouplist.list = nullptr;
    arcgrouplist.numfarcgroups = 0;
    arcgrouplist.idgaps = 0;
}

} // namespace zyl

zyl::coveragelisttype &feCoverageList() {
    static zyl::coveragelisttype list;
    return list;
}

zyl::coveragerec *feNewFeatureCoverage(zyl::coveragelisttype *a_list, bool a_addToTree,
                                       zyl::ETreeItem *a_parentItem, bool a_withMetadata,
                                       const std::string &a_name, int a_type) {
    std::unique_ptr<zyl::coveragerec> coverage;
    try {
        coverage = std::make_unique<zyl::coveragerec>(a_withMetadata);
        coverage->SetName(a_name);
        coverage->elevation = 0.0;
        feInitializeCoverageAttributes(coverage.get(), a_type);
        feResetPointList(&coverage->pointlist);
        feResetPointList(&coverage->nodelist);
        coverage->ResetArcList();
        coverage->ResetArcGroupList();
        feResetPolyList(coverage.get());
        if (!coverage->polylist.list)
            return nullptr;
    } catch (const std::exception &) {
        return nullptr;
    }
    zyl::coveragerec *created = coverage.release();
    if (a_list) {
        std::int32_t id = 0;
        while (id == 0 || CoverageIdTaken(*a_list, id))
            id = zyl::util::Rand15();
        created->covid = id;
        zyl::coveragerec **link = &a_list->list;
        while (*link)
            link = &(*link)->next;
        *link = created;
        ++a_list->count;
    }
    if (a_addToTree) {
        const CoverageTreeHooks &tree = feCoverageTreeHooks();
        zyl::ETreeItem *parent =
            a_parentItem ? a_parentItem
                         : (tree.getCoveragesFolder ? tree.getCoveragesFolder() : nullptr);
        zyl::ETreeItem *item = tree.newCoverItem ? tree.newCoverItem(created) : nullptr;
        if (parent && item) {
            created->treeitem = item;
            if (tree.addChild)
                tree.addChild(parent, item);
        }
    }
    created->SetVisible(true, true);
    return created;
}

void feNewFeatureCoverage(zyl::coveragerec *&a_coverage, zyl::coveragelisttype *a_list,
                          bool a_addToTree, zyl::ETreeItem *a_parentItem, bool a_withMetadata,
                          const std::string &a_name, int a_type) {
    a_coverage =
        feNewFeatureCoverage(a_list, a_addToTree, a_parentItem, a_withMetadata, a_name, a_type);
}

void feInitCoverageList(zyl::coveragelisttype *a_list, bool a_createDefault) {
    zyl::coveragelisttype &list = a_list ? *a_list : feCoverageList();
    list.list = nullptr;
    list.count = 0;
    ActiveCoverageSlot() = nullptr;
    if (!a_createDefault)
        return;
    zyl::coveragerec *coverage = nullptr;
    {
        zyl::LaAdoptCurrentPauser pauser;
        coverage = feNewFeatureCoverage(&list, true, nullptr, false, "new coverage", -1);
    }
    if (!coverage)
        return;
    coverage->SetName("default coverage");
    feSetActiveCoverage(coverage, true);
}

zyl::coveragerec *feGetActiveCoverage() { return ActiveCoverageSlot(); }

void feSetActiveCoverage(zyl::coveragerec *a_coverage, bool a_selectTreeItem) {
    ActiveCoverageSlot() = a_coverage;
    const auto &select = feCoverageTreeHooks().selectItem;
    if (a_selectTreeItem && a_coverage && a_coverage->treeitem && select)
        select(a_coverage->treeitem);
}

zyl::coveragerec *feFindCoverageByGuid(const GUID &a_guid, zyl::coveragelisttype *a_list) {
    zyl::coveragelisttype &list = a_list ? *a_list : feCoverageList();
    std::uint64_t wanted[2];
    std::memcpy(wanted, &a_guid, sizeof wanted);
    for (zyl::coveragerec *coverage = list.list; coverage; coverage = coverage->next) {
        if (!coverage->guid->HasGuid())
            continue;
        const GUID held = coverage->guid->GetGuid();
        std::uint64_t halves[2];
        std::memcpy(halves, &held, sizeof halves);
        if (halves[0] == wanted[0] && halves[1] == wanted[1])
            return coverage;
    }
    return nullptr;
}

int feCoveragesHaveData() {
    const zyl::coveragelisttype &list = feCoverageList();
    if (list.count > 1)
        return 1;
    for (const zyl::coveragerec *coverage = list.list; coverage; coverage = coverage->next)
        if (coverage->pointlist.list || coverage->nodelist.list)
            return 1;
    return 0;
}

std::string feGetCoverageName(const zyl::coveragerec *a_coverage) { return a_coverage->name; }
