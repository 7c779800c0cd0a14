#include "source/terrain/tin/tnTrim.h"

#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gnProgressScope.h"
#include "shared/general/gnSetProgress.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/Main/vwEnterPolygon.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/sePolygonSelection.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "zylng/geometry/gmPointInPolygon.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kTrimTinDisplayFlag = 97;

// Progress of one phase over a number of elements, or none.
class TrimPhase {
  public:
    TrimPhase(bool shown, const char *message, int total)
        : m_shown(shown), m_message(message), m_total(std::max(total, 1)) {
        if (m_shown)
            gnSetProgress(0, m_message, GN_PROGRESS_BEGIN, false);
    }
    ~TrimPhase() {
        if (m_shown)
            gnSetProgress(1, m_message, GN_PROGRESS_END, false);
    }
    TrimPhase(const TrimPhase &) = delete;
    TrimPhase &operator=(const TrimPhase &) = delete;
    void Done() {
        if (m_shown)
            gnSetProgress(static_cast<double>(++m_done) / m_total, m_message, GN_PROGRESS_UPDATE,
                          false);
    }

  private:
    bool m_shown;
    const char *m_message;
    int m_total;
    int m_done = 0;
};

// Steps 2 to 5 of deleting the marked vertices; the triangle marks are clear.
void trimDeleteMarked(tinrecord &tin, bool showProgress) {
    vertexset &vertices = tin.vertices;
    trianglelist &triangles = tin.triangles;
    {
        TrimPhase phase(showProgress, "Marking adjacent triangles...", vertices.count);
        for (vertexrec *v = vertices.head; v; v = v->next) {
            if (v->mark)
                for (trianglenode *n = v->triangles; n; n = n->next)
                    n->triangle->mark = 1;
            phase.Done();
        }
    }
    {
        TrimPhase phase(showProgress, "Deleting triangles...", triangles.count);
        for (trianglerec *t = triangles.head; t;) {
            trianglerec *next = t->next;
            if (t->mark) {
                tnRemoveTriangleAdjacency(t);
                trDeleteTriangle(triangles, t);
            }
            phase.Done();
            t = next;
        }
    }
    {
        TrimPhase phase(showProgress, "Deleting vertices...", vertices.count);
        for (vertexrec *v = vertices.head; v;) {
            vertexrec *next = v->next;
            if (v->mark)
                vrUnlinkVertex(vertices, v, &tin, false);
            phase.Done();
            v = next;
        }
    }
    vrAssignUniqueVertexIds(vertices);
    trAssignUniqueTriangleIds(triangles);
    vertices.numberingCurrent = 1;
}

void trimClearTriangleMarks(trianglelist &triangles) {
    for (trianglerec *t = triangles.head; t; t = t->next)
        t->mark = 0;
}

// Keeps the marked vertices of the active TIN, deleting the others.
void trimKeepMarked(tinrecord &tin) {
    for (vertexrec *v = tin.vertices.head; v; v = v->next)
        v->mark = v->mark ? 0 : 1;
    tnDeleteMarkedVertices(&tin);
    tnFreeTinContours(&tin);
    dpSetDisplayFlag(kTrimTinDisplayFlag, true);
    RequestGraphicsRefresh();
}

} // namespace

void tnDeleteMarkedVertices(tinrecord *tin) {
    if (!tin)
        return;
    gnProgressScope busy;
    busy.Start();
    trimClearTriangleMarks(tin->triangles);
    trimDeleteMarked(*tin, true);
}

void tnDeleteVerticesInPolygon(const fpolyrec &polygon, tinrecord *tin) {
    if (!tin)
        return;
    vrSetAllVertexMarks(tin->vertices, 0);
    trimClearTriangleMarks(tin->triangles);
    vrMarkVerticesInPolygons(tin->vertices, {const_cast<fpolyrec *>(&polygon)});
    trimDeleteMarked(*tin, false);
}

void vrMarkVerticesInPolygons(vertexset &vertices, const std::vector<fpolyrec *> &polygons) {
    vrSetAllVertexMarks(vertices, 0);
    gnProgressScope busy;
    busy.Start();
    for (const fpolyrec *polygon : polygons) {
        PolygonLoops loops;
        polygon->GetLoopPoints(loops, false);
        const std::string message =
            "Flagging vertices inside polygon with ID " + std::to_string(polygon->id) + "...";
        TrimPhase phase(true, message.c_str(), vertices.count);
        for (vertexrec *v = vertices.head; v; v = v->next) {
            if (feLoopsHoldPoint(loops, v->x, v->y))
                v->mark = 1;
            phase.Done();
        }
    }
}

void vrMarkVerticesInPolygon(vertexset &vertices, const std::vector<Pt3d> &polygon) {
    vrSetAllVertexMarks(vertices, 0);
    gnProgressScope busy;
    busy.Start();
    TrimPhase phase(true, "Flagging vertices inside polygons...", vertices.count);
    for (vertexrec *v = vertices.head; v; v = v->next) {
        if (gmPointInPolygon2D(polygon.data(), polygon.size(), v->x, v->y) != -1)
            v->mark = 1;
        phase.Done();
    }
}

void tnTrimToSelectedPolygons() {
    tinrecord *tin = tnGetActiveTin();
    std::vector<fpolyrec *> polygons;
    if (!tin || seGetSelectedPolygons(polygons, feGetActiveCoverage()) == 0)
        return;
    vrMarkVerticesInPolygons(tin->vertices, polygons);
    trimKeepMarked(*tin);
}

void tnTrimToPolygon(const std::vector<Pt3d> &polygon) {
    tinrecord *tin = tnGetActiveTin();
    if (!tin)
        return;
    vrMarkVerticesInPolygon(tin->vertices, polygon);
    trimKeepMarked(*tin);
}

void tnTrimCommand() {
    std::vector<fpolyrec *> polygons;
    if (seGetSelectedPolygons(polygons, feGetActiveCoverage()) > 0) {
        tnTrimToSelectedPolygons();
        return;
    }
    seClearAllSelections(true);
    std::vector<Pt2i> points;
    if (!vwEnterPolygon(points))
        return;
    // Fewer than three points enclose nothing, and trimming to them would
    // delete the whole TIN.
    const std::vector<Pt3d> polygon = vwWindowPointsToWorld(points);
    if (polygon.size() >= 3)
        tnTrimToPolygon(polygon);
}
