#include "source/terrain/tin/bkEdgeTable.h"

#include "source/terrain/tin/vertexset.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace {

class EdgeTable : public ::testing::Test {
  protected:
    void SetUp() override {
        edtClear();
        for (int i = 0; i < static_cast<int>(vertices.size()); ++i)
            vertices[i].id = ids[i];
    }
    void TearDown() override {
        edtReleaseAll();
        bkFreeNodePool();
    }
    // The collected chain as (id, id, sequence) triples; the table is empty
    // afterwards and the nodes go back to the pool.
    std::vector<std::array<int, 3>> Collect() {
        bkCrossingNode *first = nullptr;
        bkCrossingNode *last = edtCollect(first);
        std::vector<std::array<int, 3>> chain;
        for (const bkCrossingNode *node = first; node; node = node->next) {
            chain.push_back({node->endA->id, node->endB->id, node->sequence});
            if (!node->next) {
                EXPECT_EQ(node, last);
            }
        }
        bkReleaseCrossingList(first);
        return chain;
    }

    // Buckets go by the sum of the two ids modulo 223.
    std::array<int, 5> ids{1, 222, 5, 7, 223};
    std::array<vertexrec, 5> vertices{};
};

TEST_F(EdgeTable, PairsAreUnorderedAndRemoveTakesThemOut) {
    vertexrec *a = &vertices[0];
    vertexrec *b = &vertices[1];
    edtInsert(a, b, true);
    const int pooled = bkPooledNodeCount();
    edtInsert(b, a, true);
    EXPECT_EQ(bkPooledNodeCount(), pooled + 1);
    EXPECT_TRUE(Collect().empty());

    // Without the remove flag a second insertion of the pair changes nothing.
    edtInsertWithAttributes(a, b, 4, 9, false);
    edtInsertWithAttributes(b, a, 8, 8, false);
    bkCrossingNode *first = nullptr;
    edtCollect(first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->next, nullptr);
    EXPECT_EQ(std::make_pair(first->attribute1, first->attribute2), std::make_pair(4, 9));
    bkReleaseCrossingList(first);
    EXPECT_EQ(first, nullptr);
}

TEST_F(EdgeTable, CollectJoinsBucketsInOrderWhateverTheInsertionOrder) {
    // Buckets by id sum: (5, 7) 12; (1, 222) 0; (222, 223) 222; (1, 5) 6.
    const std::vector<std::pair<int, int>> pairs = {{2, 3}, {0, 1}, {1, 4}, {0, 2}};
    for (const auto &[i, j] : pairs)
        edtInsert(&vertices[i], &vertices[j], false);
    EXPECT_EQ(Collect(),
              (std::vector<std::array<int, 3>>{{1, 222, 2}, {1, 5, 4}, {5, 7, 1}, {222, 223, 3}}));
    edtClear();
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it)
        edtInsert(&vertices[it->second], &vertices[it->first], false);
    std::vector<std::pair<int, int>> order;
    for (const auto &entry : Collect())
        order.emplace_back(std::min(entry[0], entry[1]), std::max(entry[0], entry[1]));
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 222}, {1, 5}, {5, 7}, {222, 223}}));
}

} // namespace
