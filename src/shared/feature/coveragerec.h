#pragma once

#include "shared/feature/fline.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct fcoverageattrec;
struct GUID;

namespace zyl {

class EGuidManager;
class EMetadata;
class ETreeItem;
class LaCoordinateSystem;

namespace latlon {
class CovCoordSys;
}

// A map layer: a named, typed set of nodes, free points, vertices, arcs,
// polygons and arc groups. It owns its feature records; they are released
// by the coverage-wide operations before the coverage is destroyed.
class coveragerec {
  public:
    explicit coveragerec(bool a_withMetadata = false);
    coveragerec(const coveragerec &) = delete;
    coveragerec &operator=(const coveragerec &) = delete;
    virtual ~coveragerec();

    // The box over every free point, node and vertex; false, outputs
    // unchanged, without any.
    virtual bool GetExtents(Pt3d &a_min, Pt3d &a_max) const;
    // Reprojects the points into the new system, adopts it, and recomputes
    // the label locations of the arcs and polygons.
    virtual void ChangeCoordSys(const LaCoordinateSystem &a_system);

    void SetName(const std::string &a_name);
    void SetNameString(const std::string &a_name) { SetName(a_name); }
    void SetVisible(bool a_visible, bool a_updateTree);
    double GetElevation() const { return elevation; }
    void SetElevation(double a_elevation) { elevation = a_elevation; }
    std::int32_t GetMaxNodeId() const { return maxnodeid; }
    // Stores the id when forced or when it is greater than the counter.
    void SetMaxNodeId(std::int32_t a_id, bool a_force);
    std::int32_t IncrementMaxNodeId() { return ++maxnodeid; }
    int NumNodes() const;
    int NumVerts() const;

    // The vertex-to-arc index.
    bool HasVertexArcIndex() const { return vertexarcindex != nullptr; }
    void BuildVertexArcIndex(bool a_selectedOnly);
    void AddArcToVertexArcIndex(farcrec *a_arc);
    void SetVertexArc(const fpointrec *a_vertex, farcrec *a_arc);
    // Null also without an index.
    farcrec *FindVertexArc(const fpointrec *a_vertex) const;
    void EraseVertex(const fpointrec *a_vertex);
    void FreeVertexArcIndex();
    // Deletes every node (not free point) that no arc uses.
    void RemoveOrphanedNodes();

    void ResetArcList();
    void ResetArcGroupList();
    // Deletes the group (null does nothing) and sets the pointer to null.
    void DeleteArcGroup(farcgrouprec *&a_group);
    void FreeArcGroups();
    void FreeArcs();

    // The coverage itself without ownership, for objects that hold it
    // through shared pointers.
    std::shared_ptr<coveragerec> selfptr;
    std::unique_ptr<EGuidManager> guid;
    std::shared_ptr<latlon::CovCoordSys> coordsys;
    // Unique within the coverage's list; 0 outside a list.
    std::int32_t covid = 0;
    fpointlisttype nodelist;
    fpointlisttype pointlist;
    farclisttype arclist;
    farcgrouplisttype arcgrouplist;
    fpolylisttype polylist;
    coveragerec *next = nullptr;
    std::shared_ptr<fcoverageattrec> atts;
    std::unique_ptr<EMetadata> metadata;
    ETreeItem *treeitem = nullptr;
    double elevation = 0.0;
    std::string name;
    unsigned char visible = 1;
    std::int32_t maxnodeid = 0;
    std::unique_ptr<std::map<const fpointrec *, farcrec *>> vertexarcindex;
};

// A list of coverages; the program has one, copies have their own.
struct coveragelisttype {
    coveragerec *list = nullptr;
    std::int32_t count = 0;
};

} // namespace zyl

// The program's coverage list.
zyl::coveragelisttype &feCoverageList();
// Null when one of the steps fails. Without a list the coverage id stays 0.
zyl::coveragerec *feNewFeatureCoverage(zyl::coveragelisttype *a_list, bool a_addToTree,
                                       zyl::ETreeItem *a_parentItem, bool a_withMetadata,
                                       const std::string &a_name, int a_type);
void feNewFeatureCoverage(zyl::coveragerec *&a_coverage, zyl::coveragelisttype *a_list,
                          bool a_addToTree, zyl::ETreeItem *a_parentItem, bool a_withMetadata,
                          const std::string &a_name, int a_type);
// Empties the list (the program's when null) without releasing anything and
// optionally creates "default coverage" as the active coverage.
void feInitCoverageList(zyl::coveragelisttype *a_list, bool a_createDefault);
zyl::coveragerec *feGetActiveCoverage();
void feSetActiveCoverage(zyl::coveragerec *a_coverage, bool a_selectTreeItem);
// The coverage to work on: the given one, else the active one.
inline zyl::coveragerec *feCoverageOrActive(zyl::coveragerec *a_coverage) {
    return a_coverage ? a_coverage : feGetActiveCoverage();
}
// Null list: the program's.
zyl::coveragerec *feFindCoverageByGuid(const GUID &a_guid, zyl::coveragelisttype *a_list);
inline zyl::coveragerec *feGetCoverageFromGuid(const GUID &a_guid,
                                               zyl::coveragelisttype *a_list = nullptr) {
    return feFindCoverageByGuid(a_guid, a_list);
}
// A Drainage-typed coverage (type 0) at the end of the list.
inline zyl::coveragerec *feNewCoverage(zyl::coveragelisttype *a_list, bool a_addToTree,
                                       zyl::ETreeItem *a_parentItem, const std::string &a_name) {
    return feNewFeatureCoverage(a_list, a_addToTree, a_parentItem, false, a_name, 0);
}
int feCoveragesHaveData();
std::string feGetCoverageName(const zyl::coveragerec *a_coverage);
