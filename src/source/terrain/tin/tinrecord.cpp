#include "source/terrain/tin/tinrecord.h"

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItemTIN.h"
#include "shared/general/gen_numbers.h"
#include "shared/general/gnProgressScope.h"
#include "shared/metadata/EMetadataYVD.h"
#include "source/terrain/tin/TinCoordSys.h"

#include <algorithm>
#include <limits>
#include <new>

bool tnDrainageComputed = false;

TinList &tnTinList() {
    static TinList list;
    return list;
}

std::function<void(tinrecord &)> &tnFreeCachesHook() {
    static std::function<void(tinrecord &)> hook;
    return hook;
}

tinrecord::tinrecord() : name("New tin"), metadata(std::make_unique<EMetadataYVD>()) {
    coordSys = std::make_shared<zyl::TinCoordSys>(this);
    metadata->SetSpatialBoundarySource(std::make_unique<zyl::EMetaBoundarySourceSpatial>(this));
}

tinrecord::~tinrecord() = default;

bool tinrecord::GetExtents(Pt3d &min, Pt3d &max) {
    if (!vertices.head)
        return false;
    // Single-precision limits, as the display's extents expect.
    const double big = std::numeric_limits<float>::max();
    min = Pt3d(big, big, big);
    max = Pt3d(-big, -big, -big);
    for (const vertexrec *v = vertices.head; v; v = v->next) {
        min = Pt3d(std::min(min.x, v->x), std::min(min.y, v->y), std::min(min.z, v->activeValue));
        max = Pt3d(std::max(max.x, v->x), std::max(max.y, v->y), std::max(max.z, v->activeValue));
    }
    return true;
}

bool tinrecord::GetBoundingPoly(std::vector<std::vector<Pt3d>> &loops) {
    return GetBoundary(loops);
}

bool tinrecord::GetBoundary(std::vector<std::vector<Pt3d>> &loops) {
    return GetBoundaryLoops(loops);
}

void tinrecord::InitSegmentIter(zyl::ESegmentIter &iterator) { BeginBoundarySegments(iterator); }

tinrecord *tnGetActiveTin() { return tnTinList().active; }

namespace {

// The explorer's items that say no scalar or vector dataset is active; they
// live as long as the process.
zyl::ETreeItem *tnNoDatasetItem(bool vector) {
    static auto *noScalar = new zyl::ETreeItemScalar(nullptr, nullptr, 0);
    static auto *noVector = new zyl::ETreeItemVFunction(nullptr, nullptr, 0);
    return vector ? static_cast<zyl::ETreeItem *>(noVector) : noScalar;
}

void tnActivateDatasetItem(const FunctionList &list, bool vector) {
    functionrec *active = list.GetActiveFunction();
    if (!active)
        ProjectTree::SelectItem(tnNoDatasetItem(vector));
    else if (active->treeItem)
        ProjectTree::SelectItem(active->treeItem);
}

} // namespace

void tnSetActiveTin(tinrecord *tin, TinList &list) {
    if (tin == list.active)
        return;
    if (list.active)
        tnClearLastFoundTriangle(list.active->triangles);
    list.active = tin;
    if (!tin || !tin->treeItem)
        return;
    tnClearLastFoundTriangle(tin->triangles);
    ProjectTree::SelectItem(tin->treeItem);
    tnActivateDatasetItem(tin->vertices.scalarDatasets, false);
    tnActivateDatasetItem(tin->vertices.vectorDatasets, true);
}

void tnActivateTin(tinrecord *tin) { tnSetActiveTin(tin, tnTinList()); }

tinrecord *tnNewTin(TinList &list, bool makeItem, zyl::ETreeItem *parent) {
    auto *tin = new (std::nothrow) tinrecord;
    if (!tin)
        return nullptr;
    tin->id = gnRandNonZero();
    tin->next = list.head;
    list.head = tin;
    tin->visible = 1;
    if (makeItem) {
        auto item = std::make_unique<ETreeItemTIN>(tin);
        item->SetName(tin->name);
        item->SetVertices(&tin->vertices, tin->id);
        zyl::ETreeItem *under = parent ? parent : ProjectTree::GetModuleRoot(0);
        tin->treeItem = static_cast<ETreeItemTIN *>(under->AddChild(std::move(item), true));
    }
    vrInitVertexSet(tin->vertices, tin->treeItem);
    trInitTriangleList(tin->triangles);
    ++list.count;
    return tin;
}

tinrecord *tnNewActiveTin() {
    tinrecord *tin = tnNewTin(tnTinList(), true, nullptr);
    tnSetActiveTin(tin, tnTinList());
    return tin;
}

namespace {

void tnUnlinkTin(TinList &list, const tinrecord *tin) {
    for (tinrecord **link = &list.head; *link; link = &(*link)->next)
        if (*link == tin) {
            *link = tin->next;
            return;
        }
}

void tnDestroyTin(tinrecord *&tin, TinList &list) {
    // The drainage network of a TIN would be deleted here; TINs carry none yet.
    vrClearVertices(tin->vertices, tin);
    trDeleteAllTriangles(tin->triangles);
    tnFreeTinContours(tin);
    tnUnlinkTin(list, tin);
    if (tin->treeItem) {
        tin->treeItem->SetTin(nullptr);
        ProjectTree::DeleteItemPtr(tin->treeItem);
        tin->treeItem = nullptr;
    }
    if (list.active == tin)
        tnSetActiveTin(list.head, list);
    delete tin;
    tin = nullptr;
    --list.count;
}

} // namespace

void tnDeleteTin(tinrecord *&tin, TinList &list) {
    if (!tin)
        return;
    gnProgressScope busy;
    busy.Start();
    tnDestroyTin(tin, list);
}

void tnDeleteAllTins(TinList &list) {
    gnProgressScope busy;
    busy.Start();
    while (list.head) {
        tinrecord *tin = list.head;
        tnDestroyTin(tin, list);
    }
    list.count = 0;
    list.head = nullptr;
    list.active = nullptr;
}

void tnSetTinName(tinrecord *tin, const std::string &name) {
    tin->name = name;
    if (tin->treeItem)
        tin->treeItem->SetName(name);
}

void tnSetTinVisible(tinrecord *tin, bool visible, bool updateTree) {
    tin->visible = visible ? 1 : 0;
    if (tin->treeItem && updateTree)
        tin->treeItem->SetChecked(visible ? 1 : 0, true, true);
}

void tnFreeTinContours(tinrecord *tin) {
    if (tin) {
        tin->contours.reset();
        if (tin->displayNodes && tnFreeCachesHook())
            tnFreeCachesHook()(*tin);
        tin->displayNodes = nullptr;
    }
    tnDrainageComputed = false;
}

void tnGetTinElevationExtents(const tinrecord *tin, Pt3d &min, Pt3d &max) {
    const double big = std::numeric_limits<double>::max();
    min = Pt3d(big, big, big);
    max = Pt3d(-big, -big, -big);
    if (!tin)
        return;
    for (const vertexrec *v = tin->vertices.head; v; v = v->next) {
        min = Pt3d(std::min(min.x, v->x), std::min(min.y, v->y), std::min(min.z, v->z));
        max = Pt3d(std::max(max.x, v->x), std::max(max.y, v->y), std::max(max.z, v->z));
    }
}

Pt3d tnGetTinsCentroid(const tinrecord *tin) {
    Pt3d sum(0, 0, 0);
    int n = 0;
    for (const vertexrec *v = tin->vertices.head; v; v = v->next, ++n)
        sum = sum + Pt3d(v->x, v->y, v->z);
    return n ? sum / n : sum;
}
