#include "shared/feature/FeatureCleaning.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/hash/ut_hash.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/ArcIntersection.h"
#include "shared/feature/ArcRepair.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/general/gnProgressBar.h"
#include "shared/general/gnSetProgress.h"
#include "source/display/seFeaturePointSelection.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

namespace {

// Reports the fraction done in steps of 5 %; true when the user asked to
// stop. A display that is not there never stops the work.
class SnapProgress {
  public:
    SnapProgress(const char *a_message, bool a_shown) : m_message(a_message), m_shown(a_shown) {
        if (m_shown)
            gnSetProgress(0.0, m_message, GN_PROGRESS_BEGIN, false);
    }
    ~SnapProgress() {
        if (m_shown)
            gnSetProgress(1.0, m_message, GN_PROGRESS_END, false);
    }
    SnapProgress(const SnapProgress &) = delete;
    SnapProgress &operator=(const SnapProgress &) = delete;

    bool Cancelled(double a_fraction) {
        if (!m_shown)
            return false;
        if (a_fraction > m_reported) {
            gnSetProgress(a_fraction + 0.03, m_message, GN_PROGRESS_UPDATE, false);
            m_reported += 0.05;
        }
        return gnEscapePressed() != 0;
    }

  private:
    const char *m_message;
    bool m_shown;
    double m_reported = 0.0;
};

// Whether P directly follows E, or E P, in the arc's vertex list; P's entry.
fpointptrrec *AdjacentVertexEntry(farcrec *a_arc, const fpointrec *a_point,
                                  const fpointrec *a_earlier) {
    for (fpointptrrec *entry = a_arc->points; entry && entry->next; entry = entry->next) {
        if (entry->fpoint == a_point && entry->next->fpoint == a_earlier)
            return entry;
        if (entry->fpoint == a_earlier && entry->next->fpoint == a_point)
            return entry->next;
    }
    return nullptr;
}

void MergeIntoEarlierPoint(fpointrec *a_point, fpointrec *a_earlier) {
    if (!a_point->node)
        feSwitchNodeVertex(a_point, nullptr);
    if (!a_earlier->node)
        feSwitchNodeVertex(a_earlier, nullptr);
    feMergeNodes(a_point, a_earlier, {});
}

} // namespace

bool feSnapNodes(double a_tolerance, zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    const bool hadIndex = coverage->HasVertexArcIndex();
    int n = 0;
    Pt3d low(std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
             std::numeric_limits<double>::max());
    Pt3d high(-low.x, -low.y, -low.z);
    for (fpointrec *list : {coverage->nodelist.list, coverage->pointlist.list}) {
        for (const fpointrec *point = list; point; point = point->next, ++n) {
            low = Pt3d(std::min(low.x, point->location.x), std::min(low.y, point->location.y),
                       std::min(low.z, point->location.z));
            high = Pt3d(std::max(high.x, point->location.x), std::max(high.y, point->location.y),
                        std::max(high.z, point->location.z));
        }
    }
    if (n > 0) {
        std::vector<fpointrec *> slots;
        utHashXY hash;
        try {
            slots.assign(static_cast<size_t>(n), nullptr);
            utPointHashInit(hash, n, {low.x, low.y, low.z},
                            {high.x - low.x, high.y - low.y, high.z - low.z}, a_tolerance);
        } catch (const std::exception &) {
            return false;
        }
        SnapProgress progress("Removing duplicate nodes and vertices.", n > 500);
        int done = 0;
        const auto findOrAdd = [&](fpointrec *a_point) -> fpointrec * {
            bool found = false;
            const int index = utPointHashFindOrAdd(
                hash, {a_point->location.x, a_point->location.y, a_point->location.z}, found);
            if (!found) {
                if (static_cast<size_t>(index) >= slots.size())
                    slots.resize(static_cast<size_t>(index) + 1, nullptr);
                slots[static_cast<size_t>(index)] = a_point;
                return nullptr;
            }
            fpointrec *earlier = slots[static_cast<size_t>(index)];
            return earlier == a_point ? nullptr : earlier;
        };
        for (fpointrec *point = coverage->nodelist.list; point;) {
            fpointrec *next = point->next;
            if (fpointrec *earlier = findOrAdd(point)) {
                bool removedFromArc = false;
                if ((!point->node || !earlier->node) && !coverage->HasVertexArcIndex())
                    coverage->BuildVertexArcIndex(false);
                if (!point->node && !earlier->node) {
                    farcrec *arc = coverage->arclist.FindArcWithPoint(point, false);
                    if (arc && arc == coverage->arclist.FindArcWithPoint(earlier, false)) {
                        if (fpointptrrec *entry = AdjacentVertexEntry(arc, point, earlier)) {
                            feRemoveVertexFromArc(entry, arc, coverage);
                            removedFromArc = true;
                        }
                    }
                }
                if (!removedFromArc)
                    MergeIntoEarlierPoint(point, earlier);
            }
            if (progress.Cancelled(static_cast<double>(++done) / n)) {
                utPointHashFree(hash);
                return false;
            }
            point = next;
        }
        for (fpointrec *point = coverage->pointlist.list; point;) {
            fpointrec *next = point->next;
            if (fpointrec *earlier = findOrAdd(point))
                MergeIntoEarlierPoint(point, earlier);
            if (progress.Cancelled(static_cast<double>(++done) / n)) {
                utPointHashFree(hash);
                return false;
            }
            point = next;
        }
        utPointHashFree(hash);
    }
    if (!hadIndex && coverage->HasVertexArcIndex())
        coverage->FreeVertexArcIndex();
    feRemoveDuplicateArcs(coverage, true);
    return true;
}

bool feSnapSelectedNodes(zyl::coveragerec *a_coverage, fpointrec *a_snapPoint) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    int selected = 0;
    seGetSelectedFeaturePoints(selected, -1, coverage);
    if (selected > 0) {
        // The snapping point is picked by a click in the graphics window;
        // without one nothing changes.
        if (!a_snapPoint)
            return false;
        fpointrec *target = a_snapPoint;
        SnapProgress progress("Snapping selected nodes and vertices.", selected > 100);
        int done = 0;
        // The free points are walked after the nodes: the target may have
        // left their list by then.
        for (fpointlisttype *list : {&coverage->nodelist, &coverage->pointlist}) {
            for (fpointrec *point = list->list; point;) {
                if (!point->selected || point == target) {
                    point = point->next;
                    continue;
                }
                // Moves the cursor past the absorbed point.
                feMergePointIntoNode(coverage, point, target);
                if (progress.Cancelled(static_cast<double>(++done) / selected))
                    return false;
            }
        }
    }
    feRemoveDuplicateArcs(coverage, true);
    return true;
}

void zyl::coveragerec::RemoveOrphanedNodes() {
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    gnProgressBar progress;
    progress.Begin("Removing orphaned nodes", 0.01, 0.0);
    const double total = nodelist.numfpoints;
    int position = 0;
    for (fpointrec *point = nodelist.list; point; ++position) {
        fpointrec *next = point->next;
        if (point->node) {
            if (total > 0)
                progress.Update(position / total);
            std::vector<farcrec *> arcs;
            feGetOtherArcsAtNode(nullptr, arcs, point);
            if (arcs.empty())
                feDeleteFeaturePoint(&nodelist, point, 'n', nullptr);
        }
        point = next;
    }
    progress.End();
}

void feCleanCoverage(bool a_snapNodes, double a_snapTolerance, bool a_intersectArcs,
                     bool a_removeDanglingArcs, double a_minLength, bool a_snapSelectedNodes,
                     bool a_intersectSelectedArcs, zyl::coveragerec *a_coverage,
                     double a_intersectionTolerance) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    feSuppressUniversalPolygonUpdate();
    if (a_snapNodes)
        feSnapNodes(a_snapTolerance, coverage);
    if (a_removeDanglingArcs)
        feRemoveDanglingArcs(a_minLength, coverage);
    if (a_snapSelectedNodes)
        feSnapSelectedNodes(coverage, nullptr);
    if (a_intersectSelectedArcs)
        feIntersectSelectedArcs(coverage, a_intersectionTolerance);
    if (a_intersectArcs)
        feIntersectArcs(coverage, a_intersectionTolerance);
    feUpdateUniversalPolygon(coverage);
}
