#include "source/display/seVertexSelection.h"

#include "Shared1/feedback/BusySignal.h"
#include "shared/general/gnProgressBar.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Main/frameModules.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seScreenGeometry.h"
#include "source/display/seSelectionLists.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnLocate.h"

#include <unordered_map>

namespace {

// The outlets of the active tree by their vertices: a vertex is an outlet
// vertex when an outlet names it.
class vsOutletsByVertex {
  public:
    vsOutletsByVertex() {
        if (const HydroTree *tree = tiGetActiveTree())
            for (const auto &outlet : tree->outlets)
                if (outlet->vertex)
                    m_outlets.emplace(outlet->vertex, outlet.get());
    }
    Terminus *Of(const vertexrec *vertex) const {
        if (m_outlets.empty())
            return nullptr;
        const auto found = m_outlets.find(vertex);
        return found == m_outlets.end() ? nullptr : found->second;
    }

  private:
    std::unordered_map<const vertexrec *, Terminus *> m_outlets;
};

Pt3d vsShown(const vertexrec *vertex) {
    return seDisplayLocation(Pt3d(vertex->x, vertex->y, vertex->z));
}

// Appends the vertex and its outlet when absent; a redraw.
void vsAdd(vertexrec *vertex, const vsOutletsByVertex &outlets) {
    g_selvertexlist.Append(vertex);
    if (Terminus *outlet = outlets.Of(vertex))
        g_seloutletlist.Append(outlet);
    dpSetRedrawNeeded();
}

} // namespace

vertexset *seModuleVertexSet() {
    const int module = frameModuleState();
    if (module == 0 || module == 1) {
        tinrecord *tin = tnGetActiveTin();
        return tin && tin->vertices.head ? &tin->vertices : nullptr;
    }
    return scActiveScatterSet ? &scActiveScatterSet->vertices : nullptr;
}

void seUnselectNodes() {
    if (!g_selvertexlist.Empty()) {
        const vsOutletsByVertex outlets;
        for (vertexrec *vertex : g_selvertexlist.Items())
            if (Terminus *outlet = outlets.Of(vertex))
                seToggleSelectedOutlet(outlet, true);
        g_selvertexlist.Clear();
        dpSetRedrawNeeded();
    }
    g_allverticesselected = 0;
}

void sePickVertex(const Pt2i &click) {
    vertexset *vertices = seModuleVertexSet();
    vertexrec *vertex = nullptr;
    if (!vertices || !tnPickVertex(*vertices, click, vertex)) {
        seBeepOnMiss();
        return;
    }
    const bool wasSelected = seIsNodeSelected(vertex);
    seToggleSelectedNode(vertex, true);
    if (Terminus *outlet = vsOutletsByVertex().Of(vertex)) {
        if (wasSelected)
            g_seloutletlist.Remove(outlet);
        else
            g_seloutletlist.Append(outlet);
    }
    dpSetRedrawNeeded();
}

void seBoxSelectVertices(const Pt2i &start) {
    vertexset *vertices = seModuleVertexSet();
    if (!vertices) {
        seBeepOnMiss();
        return;
    }
    Pt2i lower, upper;
    if (!seDragSelectionBoxOrMiss(start, lower, upper))
        return;
    Pt3d min, max;
    seWorldBoxOfPixels(lower, upper, min, max);
    gnProgressBar progress;
    progress.Begin("Selecting Vertices...", 0.01, 0, 1);
    const vsOutletsByVertex outlets;
    const double count = vertices->count > 0 ? vertices->count : 1;
    int visited = 0;
    for (vertexrec *vertex = vertices->head; vertex; vertex = vertex->next) {
        progress.Update(visited++ / count);
        if (seInWorldBox(vsShown(vertex), min, max))
            vsAdd(vertex, outlets);
    }
}

void seSelectAllVertices() {
    vertexset *vertices = seModuleVertexSet();
    if (!vertices)
        return;
    if (g_selvertexlist.Empty()) {
        std::vector<vertexrec *> all;
        all.reserve(static_cast<std::size_t>(vertices->count));
        for (vertexrec *vertex = vertices->head; vertex; vertex = vertex->next)
            all.push_back(vertex);
        g_selvertexlist.PushEachAtHead(all);
    } else {
        const vsOutletsByVertex outlets;
        for (vertexrec *vertex = vertices->head; vertex; vertex = vertex->next)
            if (!g_selvertexlist.Contains(vertex))
                vsAdd(vertex, outlets);
    }
    g_allverticesselected = 1;
    dpSetRedrawNeeded();
}

void sePolygonSelectVertices(const std::vector<Pt2i> &polygon) {
    vertexset *vertices = seModuleVertexSet();
    if (!vertices || polygon.empty())
        return;
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    const gmPreparedRing ring = sePreparedWorldPolygon(polygon);
    const vsOutletsByVertex outlets;
    for (vertexrec *vertex = vertices->head; vertex; vertex = vertex->next) {
        const Pt3d p = vsShown(vertex);
        if (ring.Classify(p.x, p.y) >= 0)
            vsAdd(vertex, outlets);
    }
}
