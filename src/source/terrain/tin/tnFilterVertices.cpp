#include "source/terrain/tin/tnFilterVertices.h"

#include "Shared1/geometry/gmPointLinePlane.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressScope.h"
#include "shared/general/gnSetProgress.h"
#include "shared/mfc/FrameStatusText.h"
#include "source/Main/frMouseTracking.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnBoundaryVertices.h"
#include "source/terrain/tin/tnOptions.h"
#include "source/terrain/tin/vrDeleteVertices.h"
#include "source/terrain/tin/vrTriangulate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <unordered_set>

namespace {

constexpr unsigned char kFilterCandidate = 1;
constexpr unsigned char kFilterDelete = 2;
constexpr int kFilterMaxRounds = 20;

bool fvIsUnmarkedCandidate(const vertexrec *v) { return v->mark == kFilterCandidate; }

template <typename Step> vertexrec *fvNextCandidate(const vertexrec *from, Step step) {
    for (vertexrec *v = step(from); v && v != from; v = step(v))
        if (fvIsUnmarkedCandidate(v))
            return v;
    return nullptr;
}

// Rounding leaves parallel directions a hair off 1.
double fvSnapCosine(double cosine) {
    if (cosine > 0.99999)
        return 1;
    if (cosine < -0.99999)
        return -1;
    return cosine;
}

Pt3d fvPoint(const vertexrec *v) { return Pt3d(v->x, v->y, v->activeValue); }

// The walk marks p when the boundary turns there by no more than the angle
// whose cosine is g (so an angle of 0 still takes straight runs); q is always
// the last vertex kept.
void fvMarkStraightBoundary(tinrecord &tin, double g) {
    vertexrec *p = vrFirstBoundaryCandidate(tin);
    if (!p)
        return;
    vertexrec *q = vrBoundaryCandidateAfter(p);
    vertexrec *r = vrBoundaryCandidateBefore(p);
    if (!q || !r || q == p || r == p || q == r)
        return;
    const vertexrec *end = nullptr;
    while (true) {
        if (vrTurnCosine(q, p, r) >= g)
            p->mark |= kFilterDelete;
        if (!end && fvIsUnmarkedCandidate(p))
            end = p;
        if (r == end)
            return;
        q = fvIsUnmarkedCandidate(p) ? p : vrBoundaryCandidateAfter(p);
        p = r;
        r = vrBoundaryCandidateBefore(r);
        if (!q || !r)
            return;
    }
}

// Marks the interior candidates whose triangles all face within the angle
// whose cosine is g of one another.
void fvMarkFlatInterior(vertexset &vertices, double g) {
    std::vector<Pt3d> normals;
    for (vertexrec *v = vertices.head; v; v = v->next) {
        if (!(v->mark & kFilterCandidate) || vrIsBoundaryVertex(v))
            continue;
        normals.clear();
        for (const trianglenode *n = v->triangles; n; n = n->next) {
            const trianglerec *t = n->triangle;
            Pt3d normal;
            double d = 0;
            gmUnitPlaneFromPoints(fvPoint(t->corner0), fvPoint(t->corner1), fvPoint(t->corner2),
                                  normal.x, normal.y, normal.z, d);
            normals.push_back(normal);
        }
        bool flat = true;
        for (std::size_t i = 0; flat && i < normals.size(); ++i)
            for (std::size_t j = i + 1; flat && j < normals.size(); ++j)
                flat = fvSnapCosine(normals[i].x * normals[j].x + normals[i].y * normals[j].y +
                                    normals[i].z * normals[j].z) >= g;
        if (flat)
            v->mark |= kFilterDelete;
    }
}

// Selects the candidates that are still vertices of the set, in their order.
void fvSelectRemainingCandidates(const vertexset &vertices, std::vector<vertexrec *> &candidates) {
    std::unordered_set<const vertexrec *> present;
    for (const vertexrec *v = vertices.head; v; v = v->next)
        present.insert(v);
    std::erase_if(candidates, [&](const vertexrec *v) { return !present.contains(v); });
    seClearAllSelections();
    for (vertexrec *v : candidates)
        if (!seIsNodeSelected(v))
            seToggleSelectedNode(v);
}

std::string fvReport(int start, int remaining, int selected) {
    const int deleted = start - remaining;
    if (deleted == 0)
        return "No points were deleted.";
    char text[128];
    if (deleted == 1 && selected == 0)
        std::snprintf(text, sizeof text, "One point of %d was deleted.", start);
    else if (deleted == 1)
        std::snprintf(text, sizeof text, "One point of %d selected was deleted.", selected);
    else if (selected == 0)
        std::snprintf(text, sizeof text, "%d points of %d were deleted.", deleted, start);
    else
        std::snprintf(text, sizeof text, "%d points of %d selected were deleted.", deleted,
                      selected);
    return text;
}

bool fvRefuse(const char *text) {
    gnShowMessage(gnMessageError, text, false);
    return false;
}

} // namespace

double vrTurnCosine(const vertexrec *q, const vertexrec *p, const vertexrec *r) {
    const Pt3d a = fvPoint(p) - fvPoint(q);
    const Pt3d b = fvPoint(r) - fvPoint(p);
    const double lengthA = std::max(std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z), 1e-20);
    const double lengthB = std::max(std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z), 1e-20);
    return fvSnapCosine((a.x * b.x + a.y * b.y + a.z * b.z) / (lengthA * lengthB));
}

vertexrec *vrBoundaryCandidateBefore(const vertexrec *vertex) {
    return fvNextCandidate(vertex, vrBoundaryVertexBefore);
}

vertexrec *vrBoundaryCandidateAfter(const vertexrec *vertex) {
    return fvNextCandidate(vertex, vrBoundaryVertexAfter);
}

vertexrec *vrFirstBoundaryCandidate(tinrecord &tin) {
    vertexrec *start = vrFirstBoundaryVertex(tin.vertices);
    if (!start || fvIsUnmarkedCandidate(start))
        return start;
    return vrBoundaryCandidateBefore(start);
}

int vrMarkFilterCandidates(vertexset &vertices, unsigned char mark,
                           std::vector<vertexrec *> &candidates) {
    const int selected = seCountSelectedNodes();
    if (selected == 0) {
        vrSetAllVertexMarks(vertices, mark);
        return 0;
    }
    vrSetAllVertexMarks(vertices, 0);
    candidates.clear();
    for (int i = 0; i < selected; ++i) {
        vertexrec *v = seSelectedNode(i);
        v->mark = mark;
        candidates.push_back(v);
    }
    return selected;
}

bool vrCheckBoundaryLoops(vertexset &vertices) {
    gnProgressScope busy;
    busy.Start();
    appSetStatusText("Checking for valid boundary...");
    vrSetAllVertexMarks(vertices, 0);
    bool valid = true;
    for (vertexrec *start = vertices.head; valid && start; start = start->next) {
        if (start->mark != 0 || !vrIsBoundaryVertex(start))
            continue;
        vertexrec *v = start;
        do {
            if (v->mark != 0) {
                valid = false;
                break;
            }
            v->mark = 1;
            v = vrBoundaryVertexBefore(v);
        } while (v != start);
    }
    appSetStatusText("");
    return valid;
}

int tnDeleteFilteredVertices(tinrecord &tin, bool keepTriangulation,
                             std::vector<vertexrec *> &candidates) {
    appSetStatusText("Deleting TIN vertices...");
    // Only the marked vertices may go: the candidates the passes keep
    // selected are unselected first.
    seClearAllSelections();
    int count = 0;
    for (vertexrec *v = tin.vertices.head; v; v = v->next) {
        if (!(v->mark & kFilterDelete))
            continue;
        seToggleSelectedNode(v);
        ++count;
        std::erase(candidates, v);
    }
    appSetStatusText("");
    // A pass that deletes nothing leaves the triangulation as it was.
    if (count == 0)
        return 0;
    if (!keepTriangulation) {
        vrClearTriangleLinks(tin.vertices);
        trDeleteAllTriangles(tin.triangles);
    }
    vrDeleteSelectedVertices(&tin.vertices, &tin.triangles, &tin, nullptr);
    if (!keepTriangulation)
        tnRetriangulate(&tin, false);
    return count;
}

bool tnFilterVertices(tinrecord *tin) {
    if (!tin || tin->vertices.count == 0 || !tin->vertices.head)
        return fvRefuse("There are no points to filter.");
    if (tin->vertices.count < 4)
        return fvRefuse("There must be at least 4 points to filter.");
    if (!tin->triangles.head)
        return fvRefuse("There are no triangles. Unable to filter.");
    if (!vrCheckBoundaryLoops(tin->vertices))
        return fvRefuse("At least two boundaries share one point (there is a hole near the "
                        "boundary). Unable to filter.");

    frPauseMouseTracking();
    std::vector<vertexrec *> candidates;
    const int selected = vrMarkFilterCandidates(tin->vertices, kFilterCandidate, candidates);
    seClearAllSelections();
    const int start = tin->vertices.count;
    const bool showProgress = start > 100;
    if (showProgress)
        gnSetProgress(0, "Filtering vertices...", GN_PROGRESS_BEGIN, false);
    gnProgressScope busy;
    busy.Start();

    const double g = std::cos(tnOptions().maxFilterAngle * std::numbers::pi / 180);
    // Once every selected vertex is gone the selection is empty, which must
    // not make every vertex a candidate.
    auto renewCandidates = [&] {
        fvSelectRemainingCandidates(tin->vertices, candidates);
        if (selected > 0 && candidates.empty())
            vrSetAllVertexMarks(tin->vertices, 0);
        else
            vrMarkFilterCandidates(tin->vertices, kFilterCandidate, candidates);
    };
    for (int cycle = 1; cycle <= kFilterMaxRounds; ++cycle) {
        int deletedInCycle = 0;
        for (int pass = 0; pass < kFilterMaxRounds; ++pass) {
            // Deleting boundary vertices can make two loops meet at a vertex;
            // a walk around them would never come back, so the pass ends.
            if (!vrCheckBoundaryLoops(tin->vertices)) {
                renewCandidates();
                break;
            }
            renewCandidates();
            fvMarkStraightBoundary(*tin, g);
            const int deleted = tnDeleteFilteredVertices(*tin, true, candidates);
            deletedInCycle += deleted;
            renewCandidates();
            if (deleted == 0)
                break;
        }
        for (int pass = 0; pass < kFilterMaxRounds; ++pass) {
            fvMarkFlatInterior(tin->vertices, g);
            const int deleted = tnDeleteFilteredVertices(*tin, false, candidates);
            deletedInCycle += deleted;
            renewCandidates();
            if (deleted == 0)
                break;
        }
        if (deletedInCycle == 0)
            break;
        if (showProgress)
            gnSetProgress(static_cast<double>(cycle) / kFilterMaxRounds, "Filtering vertices...",
                          GN_PROGRESS_UPDATE, false);
    }
    if (showProgress)
        gnSetProgress(1, "Filtering vertices...", GN_PROGRESS_END, false);
    gnShowMessage(gnMessageInformation, fvReport(start, tin->vertices.count, selected), false);
    frResumeMouseTracking();
    return true;
}
