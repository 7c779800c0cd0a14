#pragma once
// The linked records of a coverage's feature objects: points (nodes, free
// points, vertices), arcs, polygons and arc groups. The coverage owns every
// record through its lists; the records point at each other without owning,
// and only the attribute records are shared.
#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zyl {
class coveragerec;
class ArcSelectSignal;
class Extents2D;
} // namespace zyl

struct fnodeattrec;
struct farcattrec;
struct fpolyattrec;
struct farcgroupattrec;
struct fnoderec;
struct farcrec;
struct fpolyrec;
struct PolygonLoops;

enum SelectSignals_enum { SELECTED = 0, UNSELECTED = 1 };

// A node, free point or vertex. Whether it is a vertex is decided by `node`
// being null alone.
struct fpointrec {
    fpointrec() = default;
    // Records live in their lists and are never copied; `loc` refers to the
    // record's own location.
    fpointrec(const fpointrec &) = delete;
    fpointrec &operator=(const fpointrec &) = delete;
    ~fpointrec();

    // Polygon building: 0x1 a node made from a vertex, 0x2 a start node at
    // which no arc can be taken.
    std::int32_t flags = 0;
    Pt3d location;
    Pt3d &loc = location;
    fpointrec *next = nullptr;
    fpointrec *prev = nullptr;
    // Owned; null for a vertex.
    fnoderec *node = nullptr;
    zyl::coveragerec *coverage = nullptr;
    unsigned char visible = 1;
    // 'n' node, 'p' free point, 'v' vertex.
    char kind = 'v';
    unsigned char selected = 0;

    Pt3d &Loc() { return location; }
    const Pt3d &Loc() const { return location; }

    void Select(bool a_select) { selected = a_select ? 1 : 0; }
    // The first arc of this node's arc list whose opposite end is the other
    // node.
    farcrec *FindArcToNode(const fpointrec *a_other) const;
    // The first stream arc that ends at this node.
    farcrec *GetInflowStreamArc() const;
};
using fpointtype = fpointrec *;

// An entry of a list of arcs: the end entries embedded in the arcs (a
// node's arc list), or entries allocated one by one (arc groups, free
// lists).
struct farcptrrec {
    farcrec *farc = nullptr;
    farcptrrec *next = nullptr;
};

// The node part of a node or free point.
struct fnoderec {
    std::int32_t id = 0;
    // The end entries of the arcs that start or end here, newest first.
    farcptrrec *arclist = nullptr;
    std::shared_ptr<fnodeattrec> atts;
};

// An entry of an arc's vertex list, owned by the arc.
struct fpointptrrec {
    fpointrec *fpoint = nullptr;
    fpointptrrec *next = nullptr;
    fpointptrrec *prev = nullptr;
};

constexpr unsigned char kSideNotInLoop = 255;

// One side of an arc as a link of a polygon loop; side 0 lies left of the
// arc's direction, side 1 right.
struct farcsiderec {
    fpolyrec *fpoly = nullptr;
    farcrec *farc = nullptr;
    // 0 when the loop runs from node[0] to node[1], nonzero the other way,
    // kSideNotInLoop when the side is in no loop.
    unsigned char direction = kSideNotInLoop;
    farcsiderec *next = nullptr;

    void Clear() {
        fpoly = nullptr;
        farc = nullptr;
        direction = kSideNotInLoop;
        next = nullptr;
    }
};

struct farcrec {
    explicit farcrec(std::shared_ptr<farcattrec> a_atts);
    farcrec(const farcrec &) = delete;
    farcrec &operator=(const farcrec &) = delete;

    std::int32_t id = 0;
    fpointrec *node[2] = {nullptr, nullptr};
    fpointptrrec *points = nullptr;
    farcsiderec sides[2];
    farcptrrec ends[2];
    farcrec *next = nullptr;
    farcrec *prev = nullptr;
    zyl::coveragerec *coverage = nullptr;
    std::shared_ptr<farcattrec> atts;
    Pt3d labelloc;
    unsigned char selected = 0;
    unsigned char visible = 1;
    // Set when z falls anywhere along the arc (feRefreshArcAdverseFlag).
    unsigned char adverse = 0;
    // Polygon building's marks.
    std::int32_t buildflags = 1;
    unsigned char ingroup = 0;
    double elevation = 0.0;
    unsigned char displayflag = 0;

    unsigned char IsSelected() const { return selected; }
    // Emits the coverage's selection signal when the value changes.
    void SetSelected(unsigned char a_selected);
    unsigned char IsVisible() const { return visible; }
    void SetVisible(unsigned char a_visible) { visible = a_visible; }
    void SetInGroup(unsigned char a_ingroup) { ingroup = a_ingroup; }
    void SetElevation(double a_elevation) { elevation = a_elevation; }
    std::int32_t GetBuildFlags() const { return buildflags; }
    std::int32_t SetBuildFlags(std::int32_t a_flags) { return buildflags = a_flags; }

    // The arc type, 0 without attributes.
    int Type() const;
    int NumVertices() const;
    // Vertices plus the two nodes.
    int GetNumPoints() const { return NumVertices() + 2; }
    bool IsClosed() const { return node[0] == node[1]; }
    // The box over both nodes and every vertex; the arc must have both nodes.
    void GetExtents(Pt3d &a_min, Pt3d &a_max) const;
    void AddToExtents(zyl::Extents2D &a_box) const;
    double GetLength3D() const;
    // Start node, vertices, end node.
    void GetFpoints(std::vector<fpointrec *> &a_points, int *a_count) const;
    // 0 for the start node, else 1.
    int GetEndIndex(const fpointrec *a_point) const { return a_point == node[0] ? 0 : 1; }
    bool GetUpstreamLakeArcs(std::vector<farcrec *> &a_arcs) const;
    bool GetDownstreamStreamArcs(std::vector<farcrec *> &a_arcs) const;
    // 2 the arc lies on the polygon's boundary, 1 inside, 0 outside, -1
    // crossing the boundary.
    int ClassifyAgainstPoly(fpolyrec *a_poly);
    // 1 when a segment of the other arc crosses one of this arc, 2 when one
    // lies on one of this arc, else 0 (and 0 for the arc itself).
    int Intersects(const farcrec *a_other) const;
};

// One hole of a polygon; owned by the polygon.
struct fpolylooprec {
    farcsiderec *sides = nullptr;
    fpolylooprec *next = nullptr;
};

struct fpolyrec {
    explicit fpolyrec(std::shared_ptr<fpolyattrec> a_atts);
    fpolyrec(const fpolyrec &) = delete;
    fpolyrec &operator=(const fpolyrec &) = delete;

    // 0 for the universal polygon every coverage has.
    std::int32_t id = 0;
    Pt3d labelloc{-1.0, -1.0, -1.0};
    farcsiderec *outer = nullptr;
    fpolylooprec *inner = nullptr;
    fpolyrec *next = nullptr;
    fpolyrec *prev = nullptr;
    zyl::coveragerec *coverage = nullptr;
    std::shared_ptr<fpolyattrec> atts;
    // Working mark: -1 before a polygon build, 1 on the polygons it made.
    std::int32_t buildstatus = 0;
    unsigned char visible = 1;
    unsigned char selected = 0;

    std::int32_t SetBuildStatus(std::int32_t a_status) { return buildstatus = a_status; }
    std::int32_t SetMark(std::int32_t a_mark) { return SetBuildStatus(a_mark); }
    void SetVisible(unsigned char a_visible) { visible = a_visible; }
    void SetSelected(unsigned char a_selected) { selected = a_selected; }
    unsigned char IsVisible() const { return visible; }
    unsigned char GetVisible() const { return IsVisible(); }

    // The distinct points around the outer loop: over its sides with an arc,
    // the arc's point count minus 1.
    int NumPointsOutside() const;
    int GetOuterPointCount() const { return NumPointsOutside(); }
    // The union of the boxes of every arc of the loops; false, outputs
    // unchanged, without arcs.
    bool GetExtents(Pt3d &a_min, Pt3d &a_max) const;
    // Every side of the arc leaves the loops and is cleared; a hole left
    // without sides is released.
    void RemoveArcSides(farcrec *a_arc);
    // Whether a side of the arc is in the outer loop, or in a hole.
    bool OuterHoldsArc(const farcrec *a_arc) const;
    bool InnerHoldsArc(const farcrec *a_arc) const;

    // The loops as point lists, each point once (locations, or the point
    // records); holes only unless outer only.
    void GetLoopPoints(PolygonLoops &a_loops, bool a_outerOnly) const;
    void GetLoopPointRecords(PolygonLoops &a_loops) const;
    int NumLoopPointsOutside() const;
    // Starts from the widest empty box; holes do not count.
    void GetOuterExtents(Pt3d &a_min, Pt3d &a_max) const;
    // Not for the universal polygon.
    void ComputeLabelLocation();
    // The distinct polygons other than itself and the universal one that
    // share an arc with it; their number.
    int GetAdjacentPolysVector(std::vector<fpolyrec *> &a_polys) const;
};

struct farcgrouprec {
    std::int32_t id = 0;
    unsigned char flag = 0;
    // Entries allocated one by one, owned by the group.
    farcptrrec *arcs = nullptr;
    farcgrouprec *next = nullptr;
    zyl::coveragerec *coverage = nullptr;
    std::shared_ptr<farcgroupattrec> atts;
};

// A coverage's node list (nodes and vertices) or point list (free points).
struct fpointlisttype {
    fpointrec *list = nullptr;
    fpointrec *tail = nullptr;
    std::int32_t numfpoints = 0;
    // Ids may have gaps: the next new record takes the first free id.
    unsigned char idgaps = 0;

    void Append(fpointrec *a_point);
    void Unlink(fpointrec *a_point);
};

struct farclisttype {
    farcrec *list = nullptr;
    farcrec *tail = nullptr;
    std::int32_t numfarcs = 0;
    unsigned char idgaps = 0;
    // Emitted by farcrec::SetSelected.
    std::shared_ptr<zyl::ArcSelectSignal> selectsignal;

    // False for an empty list.
    bool GetExtents(Pt3d &a_min, Pt3d &a_max) const;
    // The arc whose vertex list holds the point; nodes are not searched.
    farcrec *FindArcWithPoint(const fpointrec *a_vertex, bool a_noIndex) const;
};

struct fpolylisttype {
    fpolyrec *list = nullptr;
    fpolyrec *tail = nullptr;
    std::int32_t numfpolys = 0;
    unsigned char idgaps = 0;
};

struct farcgrouplisttype {
    farcgrouprec *list = nullptr;
    std::int32_t numfarcgroups = 0;
    unsigned char idgaps = 0;
};

// Creating and linking records. A coverage may be null where noted; the
// created record is stored in the out argument, null on failure.

// Kind 'n' or 'p' makes a node or free point and needs a coverage (its id
// comes from the coverage's counter); any other kind makes a vertex, put at
// the end of the node list when a coverage is given. A null location is
// (0, 0, 0).
void feNewFeaturePoint(zyl::coveragerec *a_coverage, fpointrec *&a_point, char a_kind,
                       const Pt3d *a_location);
// Turns the point into a node ('n' or 'p') at the end of the list, or into a
// vertex (any other kind) where it stands. Counts are not changed.
void feSetFpointType(fpointlisttype *a_list, fpointrec *a_point, char a_kind);
void feNewFeatureArc(zyl::coveragerec *a_coverage, farcrec *&a_arc);
void feNewFeaturePoly(zyl::coveragerec *a_coverage, fpolyrec *&a_poly);
// The new group holds the coverage's selected arcs in list order.
void feNewFeatureArcGroup(zyl::coveragerec *a_coverage, farcgrouprec *&a_group);
void feAddArcToArcPtrListEnd(farcrec *a_arc, farcptrrec *&a_list, farcptrrec *&a_last);
void feFreeArcPtrList(farcptrrec *&a_list);
void feLinkArcEnd(fpointrec *a_node, farcrec *a_arc, int a_end);
void feLinkArcToNodes(farcrec *a_arc);
void feUnlinkArcFromNode(fpointrec *a_point, farcrec *a_arc);
void feUnlinkArcFromNodes(farcrec *a_arc);
void feClearNodeArcLists(fpointlisttype *a_list);
void feResetPointList(fpointlisttype *a_list);
void feResetPolyList(zyl::coveragerec *a_coverage);

namespace zyl {
using ::farcrec;
using ::fpointrec;
using ::fpolyrec;
} // namespace zyl
