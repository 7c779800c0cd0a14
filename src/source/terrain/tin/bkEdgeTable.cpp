#include "source/terrain/tin/bkEdgeTable.h"

#include "source/terrain/tin/vertexset.h"

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kEdtBucketCount = 223;

std::vector<std::unique_ptr<bkCrossingNode>> &bkPool() {
    static std::vector<std::unique_ptr<bkCrossingNode>> pool;
    return pool;
}

struct EdgeTable {
    std::array<bkCrossingNode *, kEdtBucketCount> buckets{};
    std::int32_t sequence = 0;
};

EdgeTable &edtTable() {
    static EdgeTable table;
    return table;
}

bkCrossingNode *&edtBucketOf(const vertexrec *a, const vertexrec *b) {
    const std::uint32_t key = static_cast<std::uint32_t>(a->id) + static_cast<std::uint32_t>(b->id);
    return edtTable().buckets[key % kEdtBucketCount];
}

} // namespace

bkCrossingNode *bkTakeNode() {
    auto &pool = bkPool();
    if (pool.empty())
        return new bkCrossingNode;
    bkCrossingNode *node = pool.back().release();
    pool.pop_back();
    *node = {};
    return node;
}

void bkReleaseNode(bkCrossingNode *node) { bkPool().emplace_back(node); }

void bkReleaseCrossingList(bkCrossingNode *&head) {
    while (head) {
        bkCrossingNode *next = head->next;
        bkReleaseNode(head);
        head = next;
    }
}

void bkFreeNodePool() { bkPool().clear(); }

int bkPooledNodeCount() { return static_cast<int>(bkPool().size()); }

void edtClear() { edtTable() = {}; }

void edtInsert(vertexrec *a, vertexrec *b, bool remove) {
    edtInsertWithAttributes(a, b, 0, 0, remove);
}

void edtInsertWithAttributes(vertexrec *a, vertexrec *b, std::int32_t attribute1,
                             std::int32_t attribute2, bool remove) {
    bkCrossingNode *&bucket = edtBucketOf(a, b);
    for (bkCrossingNode **link = &bucket; *link; link = &(*link)->next) {
        bkCrossingNode *node = *link;
        if ((node->endA == a && node->endB == b) || (node->endA == b && node->endB == a)) {
            if (remove) {
                *link = node->next;
                bkReleaseNode(node);
            }
            return;
        }
    }
    bkCrossingNode *node = bkTakeNode();
    node->endA = a;
    node->endB = b;
    node->attribute1 = attribute1;
    node->attribute2 = attribute2;
    node->sequence = ++edtTable().sequence;
    node->next = bucket;
    bucket = node;
}

void edtReleaseAll() {
    for (bkCrossingNode *&bucket : edtTable().buckets)
        bkReleaseCrossingList(bucket);
}

bkCrossingNode *edtCollect(bkCrossingNode *&first) {
    first = nullptr;
    bkCrossingNode *last = nullptr;
    for (bkCrossingNode *&bucket : edtTable().buckets) {
        if (!bucket)
            continue;
        if (last)
            last->next = bucket;
        else
            first = bucket;
        for (last = bucket; last->next;)
            last = last->next;
        bucket = nullptr;
    }
    return last;
}
