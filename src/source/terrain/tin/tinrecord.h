#pragma once

#include "shared/datasets/ESurface.h"
#include "source/terrain/tin/trianglelist.h"
#include "source/terrain/tin/vertexset.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class EMetadataYVD;
class ETreeItemTIN;
struct ContourListRec;
struct cnContourLabelList;
namespace zyl {
class ETreeItem;
class TinCoordSys;
} // namespace zyl

// A TIN: its vertices with their datasets, its clockwise triangles, cached
// contour and display data, and its item, name, metadata and coordinate
// system.
struct tinrecord : public zyl::ESurface {
    tinrecord();
    ~tinrecord() override;
    tinrecord(const tinrecord &) = delete;
    tinrecord &operator=(const tinrecord &) = delete;

    // x, y and active value ranges; false (points untouched) without
    // vertices.
    bool GetExtents(Pt3d &min, Pt3d &max) override;
    bool GetBoundingPoly(std::vector<std::vector<Pt3d>> &loops) override;
    // The boundary loops (GetBoundaryLoops).
    bool GetBoundary(std::vector<std::vector<Pt3d>> &loops) override;
    // The boundary segments (BeginBoundarySegments).
    void InitSegmentIter(zyl::ESegmentIter &iterator) override;
    // Starts the iterator on the TIN's boundary edges, triangle by triangle
    // in list order, edge 0 to 2; done at once without any.
    void BeginBoundarySegments(zyl::ESegmentIter &iterator);
    // The boundary edges joined into closed loops of points (the TIN on the
    // right of each step); false without boundary edges.
    bool GetBoundaryLoops(std::vector<std::vector<Pt3d>> &loops);
    std::shared_ptr<zyl::TinCoordSys> GetCoordSys() const { return coordSys; }

    std::int32_t id = 0;
    std::int32_t visible = 0;
    // Whether the next transformation applies to the TIN.
    bool transformMark = false;
    tinrecord *next = nullptr;
    vertexset vertices;
    trianglelist triangles;
    // The contour lines of the active dataset and their labels; null until
    // built. The labels are valid when their last drawing completed.
    std::unique_ptr<ContourListRec> contours;
    std::unique_ptr<cnContourLabelList> contourLabels;
    bool contourLabelsValid = false;
    // An opaque cache, freed through tnFreeTinContours.
    void *displayNodes = nullptr;
    // Drainage data are not computed on TINs yet: always null.
    void *drainage = nullptr;
    ETreeItemTIN *treeItem = nullptr;
    std::string name;
    std::unique_ptr<EMetadataYVD> metadata;
    std::shared_ptr<zyl::TinCoordSys> coordSys;
};

// The TINs of a project, newest first, and the active one.
struct TinList {
    std::int32_t count = 0;
    tinrecord *head = nullptr;
    tinrecord *active = nullptr;
};

// The project's TIN list.
TinList &tnTinList();
// Set by drainage computations on TINs; freeing a TIN's contours clears it.
extern bool tnDrainageComputed;
// Frees what a TIN's display nodes hold; installed by the display code.
std::function<void(tinrecord &)> &tnFreeCachesHook();

tinrecord *tnGetActiveTin();
// Makes the TIN (or none) active, dropping the search hint and activating
// its item and its active datasets' items.
void tnSetActiveTin(tinrecord *tin, TinList &list);
void tnActivateTin(tinrecord *tin);
// A TIN at the head of the list with a random non-zero id, visible, with the
// empty elevation dataset; null when it cannot be made. With `makeItem` its
// item goes below the parent, or below the TIN root when none is given.
tinrecord *tnNewTin(TinList &list, bool makeItem, zyl::ETreeItem *parent);
tinrecord *tnNewActiveTin();
// Deletes the TIN with its vertices, triangles, datasets and item; the head
// becomes active when the TIN was. The pointer becomes null.
void tnDeleteTin(tinrecord *&tin, TinList &list);
void tnDeleteAllTins(TinList &list);
void tnSetTinName(tinrecord *tin, const std::string &name);
void tnSetTinVisible(tinrecord *tin, bool visible, bool updateTree);
void tnFreeTinContours(tinrecord *tin);
// x, y and elevation ranges; left at plus and minus the largest double for
// no TIN or one without vertices.
void tnGetTinElevationExtents(const tinrecord *tin, Pt3d &min, Pt3d &max);
Pt3d tnGetTinsCentroid(const tinrecord *tin);
