#pragma once
// A node of a TIN's stream network, hung on its vertex (vertexrec::drainage):
// the vertex it sits on and the nodes directly upstream of it, in link order.
// Only what walking a stream needs so far; the network's builder owns nodes.
#include <vector>

struct vertexrec;

struct Node {
    vertexrec *vertex = nullptr;
    std::vector<Node *> upstream;

    // True when this is the node or the node lies upstream of one of this
    // node's links (searched depth-first in link order).
    bool IsUpstream(const Node *a_node) const;
};

// The stream node on the vertex; null when the vertex is none or no stream
// passes it.
Node *tnStreamNodeOf(const vertexrec *a_vertex);
