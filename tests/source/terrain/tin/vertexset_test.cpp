#include "source/terrain/tin/vertexset.h"

#include "shared/datasets/DatasetOperations.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// A TIN outside any list, with its elevation dataset and vertices added
// through the location test.
class Vertices : public ::testing::Test {
  protected:
    void SetUp() override { vrInitVertexSet(tin.vertices, nullptr); }
    void TearDown() override {
        vrClearVertices(tin.vertices, &tin);
        frameCurrentModuleHook() = nullptr;
    }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const vertexrec *v = tin.vertices.head; v; v = v->next)
            ids.push_back(v->id);
        return ids;
    }
    int DatasetCount() const {
        return tin.vertices.scalarDatasets.GetCount() + tin.vertices.vectorDatasets.GetCount();
    }

    tinrecord tin;
};

} // namespace

TEST_F(Vertices, ALocationWithinOneMillionthOfAVertexAddsNothing) {
    struct Case {
        double offset;
        bool added;
    };
    for (const Case c : {Case{1e-6, false}, Case{2e-6, true}}) {
        vrClearVertices(tin.vertices, &tin);
        yvd_test::AddTinVertices(tin, {{0, 0, 0}});
        const Pt3d at(c.offset, c.offset, c.offset);
        vertexrec *v = reinterpret_cast<vertexrec *>(1);
        vrNewVertex(tin.vertices, v, &tin, false, &at);
        EXPECT_EQ(v != nullptr, c.added) << c.offset;
        EXPECT_EQ(tin.vertices.count, c.added ? 2 : 1) << c.offset;
        if (v) {
            EXPECT_EQ(v, tin.vertices.head);
            EXPECT_EQ(v->id, 2);
            EXPECT_EQ(v->normalIndex, -1);
            EXPECT_EQ(v->x, at.x);
        }
    }
}

TEST_F(Vertices, UniqueIdsKeepTheHeadmostHolderAndEndDense) {
    yvd_test::AddTinVertices(tin, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    const int given[] = {1, 2, 2, 5};
    int i = 0;
    for (vertexrec *v = tin.vertices.head; v; v = v->next)
        v->id = given[i++];
    tin.vertices.count = 4;
    EXPECT_EQ(vrAssignUniqueVertexIds(tin.vertices), 4);
    EXPECT_EQ(Ids(), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(tin.vertices.count, 4);

    // Ids 3, 1, 1: the second 1 takes 4 and sorts last.
    vertexset &set = tin.vertices;
    vrClearVertices(set, &tin);
    yvd_test::AddTinVertices(tin, {{0, 0}, {1, 0}, {2, 0}});
    set.head->id = 3;
    set.head->next->id = 1;
    set.head->next->next->id = 1;
    set.count = 3;
    vrAssignUniqueVertexIds(set);
    EXPECT_EQ(Ids(), std::vector<int>({2, 1, 3}));
    vrClearVertices(set, &tin);
    EXPECT_EQ(vrAssignUniqueVertexIds(set), 0);
    EXPECT_EQ(set.count, 0);
}

TEST_F(Vertices, RemovalDiscardsTheDatasetsOnlyWhileTheyAreBound) {
    for (const bool bound : {true, false}) {
        vrClearVertices(tin.vertices, &tin);
        vrInitVertexSet(tin.vertices, nullptr);
        auto v = yvd_test::AddTinVertices(tin, {{0, 0}, {1, 0}, {2, 0}});
        tin.vertices.datasetsBound = bound;
        tin.vertices.numberingCurrent = 1;
        vrUnlinkVertex(tin.vertices, v[1], &tin, true);
        EXPECT_EQ(v[1], nullptr);
        EXPECT_EQ(tin.vertices.count, 2);
        EXPECT_EQ(tin.vertices.numberingCurrent, 0);
        EXPECT_EQ(DatasetCount(), bound ? 0 : 1) << bound;
        EXPECT_EQ(tin.vertices.datasetsBound, bound ? 1 : 0);
        EXPECT_EQ(Ids(), bound ? std::vector<int>({2, 1}) : std::vector<int>({3, 1}));
    }
}

TEST_F(Vertices, AddingWithInvalidationKeepsDatasetsOnlyInTheMapAndScatterModules) {
    struct Case {
        int module;
        bool kept;
    };
    for (const Case c : {Case{0, false}, Case{2, true}, Case{7, true}, Case{6, false}}) {
        vrClearVertices(tin.vertices, &tin);
        vrInitVertexSet(tin.vertices, nullptr);
        tin.vertices.datasetsBound = 1;
        frameCurrentModuleHook() = [&c] { return c.module; };
        vertexrec *v = nullptr;
        vrNewVertex(tin.vertices, v, &tin, true, nullptr);
        EXPECT_EQ(DatasetCount(), c.kept ? 1 : 0) << c.module;
        EXPECT_EQ(tin.vertices.datasetsBound, 0);
        EXPECT_EQ(tin.vertices.modified, 1);
    }
}

TEST_F(Vertices, ClearingLeavesNoDatasetNotEvenTheElevation) {
    yvd_test::AddTinVertices(tin, {{0, 0}, {1, 0}});
    tin.vertices.modified = 1;
    vrClearVertices(tin.vertices, &tin);
    EXPECT_EQ(DatasetCount(), 0);
    EXPECT_EQ(tin.vertices.head, nullptr);
    EXPECT_EQ(tin.vertices.count, 0);
    EXPECT_EQ(tin.vertices.modified, 0);
}

TEST_F(Vertices, CopiesKeepIdsInReverseOrderAndFillTheTable) {
    auto v = yvd_test::AddTinVertices(tin, {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}});
    v[1]->activeValue = 9;
    vertexset copy;
    std::vector<vertexrec *> byId(3, nullptr);
    ASSERT_TRUE(vrCopyVertices(copy, tin.vertices, &byId));
    std::vector<int> ids;
    for (const vertexrec *c = copy.head; c; c = c->next)
        ids.push_back(c->id);
    EXPECT_EQ(ids, std::vector<int>({1, 2, 3}));
    EXPECT_EQ(byId[0], nullptr);
    ASSERT_NE(byId[2], nullptr);
    EXPECT_EQ(byId[2]->z, 2);
    EXPECT_EQ(byId[2]->activeValue, 9);
    vrDeleteAllVertices(copy, nullptr);
}

TEST_F(Vertices, AppendingMovingAndReversingKeepTheListsWhole) {
    yvd_test::AddTinVertices(tin, {{0, 0}, {1, 0}});
    {
        vertexset source;
        vertexrec *a = nullptr;
        vrNewVertex(source, a, nullptr, false, nullptr);
        vrNewVertex(source, a, nullptr, false, nullptr);
        a->id = 7;
        vrAppendVertexSet(tin.vertices, source);
        EXPECT_EQ(source.head, nullptr);
        EXPECT_EQ(source.count, 0);
    }
    // The appended records outlive their first set.
    EXPECT_EQ(tin.vertices.count, 4);
    EXPECT_EQ(Ids(), std::vector<int>({2, 1, 7, 1}));
    vrReverseVertexList(tin.vertices);
    EXPECT_EQ(Ids(), std::vector<int>({1, 7, 1, 2}));
    EXPECT_EQ(tin.vertices.head->prev, nullptr);
    EXPECT_EQ(tin.vertices.head->next->prev, tin.vertices.head);

    vertexset other;
    vrMoveVertex(tin.vertices.head->next, tin.vertices, other);
    EXPECT_EQ(Ids(), std::vector<int>({1, 1, 2}));
    EXPECT_EQ(other.head->id, 7);
    EXPECT_EQ(other.count, 1);
    vrDeleteAllVertices(other, nullptr);

    double minX, minY, minZ, minV, maxX, maxY, maxZ, maxV;
    tin.vertices.head->activeValue = 4;
    vrGetVertexExtents(minX, minY, minZ, minV, maxX, maxY, maxZ, maxV, tin.vertices, 10);
    EXPECT_DOUBLE_EQ(minX, -0.1);
    EXPECT_DOUBLE_EQ(maxX, 1.1);
    EXPECT_DOUBLE_EQ(maxV, 4);
    EXPECT_DOUBLE_EQ(minV, 0);
}

TEST_F(Vertices, TheSelectedValueRangeCoversOnlySelectedVertices) {
    auto v = yvd_test::AddTinVertices(tin, {{0, 0}, {1, 0}, {2, 0}});
    v[0]->activeValue = 5;
    v[1]->activeValue = -2;
    v[2]->activeValue = 100;
    double min = 0, max = 0;
    EXPECT_FALSE(vrGetSelectedValueRange(min, max));
    EXPECT_EQ(min, std::numeric_limits<double>::max());
    EXPECT_EQ(max, -std::numeric_limits<double>::max());
    seToggleSelectedNode(v[0]);
    seToggleSelectedNode(v[1]);
    seToggleSelectedNode(v[2]);
    seToggleSelectedNode(v[2]);
    EXPECT_TRUE(vrGetSelectedValueRange(min, max));
    EXPECT_EQ(min, -2);
    EXPECT_EQ(max, 5);
    seClearAllSelections();
}
