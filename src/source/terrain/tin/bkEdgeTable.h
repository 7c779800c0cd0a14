#pragma once

#include <cstdint>

struct vertexrec;

// The pooled node of crossing lists and of the edge table: a crossed edge
// with its crossing point, or an edge-table entry with its attributes and
// sequence number.
struct bkCrossingNode {
    bkCrossingNode *next = nullptr;
    vertexrec *endA = nullptr;
    vertexrec *endB = nullptr;
    std::int32_t attribute1 = 0;
    std::int32_t attribute2 = 0;
    std::int32_t sequence = 0;
    double x = 0, y = 0, z = 0;
};

// The process-wide node pool: nodes come from it (a new one only when it is
// empty) and go back to it, so repeated breakline and boundary work
// allocates only while the pool grows.
bkCrossingNode *bkTakeNode();
void bkReleaseNode(bkCrossingNode *node);
// Returns every node of the chain to the pool; the head becomes null.
void bkReleaseCrossingList(bkCrossingNode *&head);
void bkFreeNodePool();
int bkPooledNodeCount();

// The table of unordered vertex pairs: 223 buckets keyed on the two vertex
// ids, so that bucket order does not depend on where vertices were
// allocated, and a running sequence number.

// Empties the buckets (which must hold no nodes) and resets the sequence.
void edtClear();
// Adds the pair unless present; with `remove`, a present pair is taken out
// instead, so a pair inserted twice ends up absent.
void edtInsert(vertexrec *a, vertexrec *b, bool remove);
void edtInsertWithAttributes(vertexrec *a, vertexrec *b, std::int32_t attribute1,
                             std::int32_t attribute2, bool remove);
// Returns every entry to the pool.
void edtReleaseAll();
// Joins the entries into one chain in bucket order, emptying the table;
// answers the chain's last node, with its first in `first` (both null for
// an empty table).
bkCrossingNode *edtCollect(bkCrossingNode *&first);
