#include "source/Hydrology/StreamNode.h"

#include "source/terrain/tin/vertexset.h"

#include <algorithm>

bool Node::IsUpstream(const Node *a_node) const {
    return this == a_node ||
           std::any_of(upstream.begin(), upstream.end(),
                       [a_node](const Node *up) { return up->IsUpstream(a_node); });
}

Node *tnStreamNodeOf(const vertexrec *a_vertex) {
    return a_vertex ? static_cast<Node *>(a_vertex->drainage) : nullptr;
}
