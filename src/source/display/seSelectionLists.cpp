#include "source/display/seSelectionLists.h"

#include "shared/feature/coveragerec.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/trianglelist.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<vertexrec *> &seSelectedVertices() {
    static std::vector<vertexrec *> vertices;
    return vertices;
}

std::vector<trianglerec *> &seSelectedTriangles() {
    static std::vector<trianglerec *> triangles;
    return triangles;
}

int seSelectionTypeNow = 0;
int seSelectionToolNow = 0;

double seEdgeLength(trianglerec *triangle, int edge) {
    const vertexrec *a = trCorner(triangle, edge);
    const vertexrec *b = trCorner(triangle, (edge + 1) % 3);
    return gmXyDistance(a->x, a->y, b->x, b->y);
}

bool seIsLongThinAt(trianglerec *triangle, int edge, double ratio) {
    return seEdgeLength(triangle, edge) >= ratio * (seEdgeLength(triangle, (edge + 1) % 3) +
                                                    seEdgeLength(triangle, (edge + 2) % 3));
}

} // namespace

void seToggleSelectedNode(vertexrec *vertex) {
    auto &list = seSelectedVertices();
    const auto at = std::find(list.begin(), list.end(), vertex);
    if (at == list.end())
        list.push_back(vertex);
    else
        list.erase(at);
}

bool seIsNodeSelected(const vertexrec *vertex) {
    const auto &list = seSelectedVertices();
    return std::find(list.begin(), list.end(), vertex) != list.end();
}

int seCountSelectedNodes() { return static_cast<int>(seSelectedVertices().size()); }

vertexrec *seSelectedNode(int position) {
    return seSelectedVertices().at(static_cast<std::size_t>(position));
}

void seSelectTriangle(trianglerec *triangle) {
    auto &list = seSelectedTriangles();
    if (std::find(list.begin(), list.end(), triangle) == list.end())
        list.push_back(triangle);
}

int seCountSelectedTriangles() { return static_cast<int>(seSelectedTriangles().size()); }

trianglerec *seSelectedTriangle(int position) {
    return seSelectedTriangles().at(static_cast<std::size_t>(position));
}

void seClearSelectedTriangles() { seSelectedTriangles().clear(); }

std::vector<std::list<vertexrec *>> &seVertexStrings() {
    static std::vector<std::list<vertexrec *>> strings;
    return strings;
}

void seClearAllSelections() {
    seSelectedVertices().clear();
    seVertexStrings().clear();
    seSelectedTriangles().clear();
    seSetHighlightedTriangle(nullptr);
}

namespace {

trianglerec *&seHighlighted() {
    static trianglerec *triangle = nullptr;
    return triangle;
}

} // namespace

void seSetHighlightedTriangle(trianglerec *triangle) { seHighlighted() = triangle; }

trianglerec *seHighlightedTriangle() { return seHighlighted(); }

void seSetSelectionType(int type) { seSelectionTypeNow = type; }

int seGetSelectionType() { return seSelectionTypeNow; }

void seSetSelectionTool(int tool) { seSelectionToolNow = tool; }

int seGetSelectionTool() { return seSelectionToolNow; }

void seSelectLongThinTriangles(trianglelist &triangles, double ratio) {
    seSetSelectionTool(kSeSelectTrianglesTool);
    for (trianglerec *t = triangles.head; t; t = t->next)
        t->mark = 0;
    // A triangle with the edge along which it is tested; a selected one is
    // marked and never tested again.
    std::vector<std::pair<trianglerec *, int>> pending;
    for (trianglerec *t = triangles.head; t; t = t->next) {
        // Only a triangle with a long thin edge can be selected, whichever
        // edge is its boundary edge; looking for neighbours costs more than
        // measuring.
        const bool thin = seIsLongThinAt(t, 0, ratio) || seIsLongThinAt(t, 1, ratio) ||
                          seIsLongThinAt(t, 2, ratio);
        for (int edge = 0; thin && edge < 3; ++edge)
            if (!trGetNeighbour(t, edge)) {
                pending.emplace_back(t, edge);
                break;
            }
        while (!pending.empty()) {
            const auto [triangle, edge] = pending.back();
            pending.pop_back();
            if (triangle->mark || !seIsLongThinAt(triangle, edge, ratio))
                continue;
            triangle->mark = 1;
            seSelectTriangle(triangle);
            for (int other : {(edge + 1) % 3, (edge + 2) % 3})
                if (trianglerec *beyond = trGetNeighbour(triangle, other))
                    pending.emplace_back(beyond, trEdgeIndexOfNeighbour(beyond, triangle));
        }
    }
}

fpointrec *seCountSelectedPoints(int &count, int mode, zyl::coveragerec *coverage) {
    count = 0;
    fpointrec *last = nullptr;
    zyl::coveragerec *active = feCoverageOrActive(coverage);
    if (!active)
        return nullptr;
    const auto countList = [&](fpointrec *first, bool nodes, bool vertices) {
        for (fpointrec *point = first; point; point = point->next) {
            const bool wanted = point->node ? nodes : vertices;
            if (wanted && point->selected) {
                ++count;
                last = point;
            }
        }
    };
    const bool nodes = mode != 1, vertices = mode != 0;
    if (nodes)
        countList(active->pointlist.list, true, false);
    countList(active->nodelist.list, nodes, vertices);
    return last;
}
