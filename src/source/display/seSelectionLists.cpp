#include "source/display/seSelectionLists.h"

#include <algorithm>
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

void seClearAllSelections() {
    seSelectedVertices().clear();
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
