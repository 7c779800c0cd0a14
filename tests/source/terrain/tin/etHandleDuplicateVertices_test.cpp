#include "source/terrain/tin/etHandleDuplicateVertices.h"

#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnOptions.h"
#include "support/CapturedMessages.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DuplicateVertices : public ::testing::Test {
  protected:
    void SetUp() override { tin = tnNewTin(list, false, nullptr); }
    void TearDown() override {
        seClearAllSelections();
        seSetSelectionType(0);
        tnDeleteAllTins(list);
    }

    TinList list;
    tinrecord *tin = nullptr;
};

} // namespace

TEST_F(DuplicateVertices, OfThreeCoincidentVerticesTheFirstInListOrderSurvives) {
    // Added last, so first in the list: (0, 0, 0.0004) survives.
    const auto v = yvd_test::AddTinVertices(
        *tin, {{0, 0, 5}, {0.0003, 0, 0}, {0, 0.0002, 0.0001}, {0, 0, 0.0004}});
    EXPECT_EQ(etHandleDuplicateVertices(&tin->vertices, &tin->triangles, 0.001,
                                        ET_DUPLICATES_SELECT, tin),
              2);
    EXPECT_FALSE(seIsNodeSelected(v[3]));
    EXPECT_TRUE(seIsNodeSelected(v[2]));
    EXPECT_TRUE(seIsNodeSelected(v[1]));
    // The z of the first differs by more than the tolerance.
    EXPECT_FALSE(seIsNodeSelected(v[0]));

    EXPECT_EQ(etHandleDuplicateVertices(&tin->vertices, &tin->triangles, 0.001,
                                        ET_DUPLICATES_DELETE, tin),
              2);
    EXPECT_EQ(tin->vertices.count, 2);
    EXPECT_EQ(tin->vertices.head, v[3]);
    EXPECT_EQ(tin->vertices.head->next, v[0]);
    EXPECT_EQ(seCountSelectedNodes(), 0);
}

TEST_F(DuplicateVertices, TheReportNamesTheCountAndWhatWasDone) {
    yvd_test::AddTinVertices(*tin, {{0, 0}, {5, 0}, {0, 5}});
    struct Case {
        int flags;
        std::string text;
    };
    const Case cases[] = {
        {ET_DUPLICATES_REPORT, "There were 0 duplicate vertices found."},
        {ET_DUPLICATES_REPORT | ET_DUPLICATES_SELECT, "There were 0 duplicate vertices selected."},
        {ET_DUPLICATES_REPORT | ET_DUPLICATES_DELETE, "There were 0 duplicate vertices deleted."},
    };
    for (const Case &c : cases) {
        yvd_test::CapturedMessages messages;
        EXPECT_EQ(etHandleDuplicateVertices(&tin->vertices, &tin->triangles, 0.001, c.flags, tin),
                  0);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.text});
    }
    yvd_test::AddTinVertices(*tin, {{5, 0.0001}});
    yvd_test::CapturedMessages messages;
    EXPECT_EQ(etHandleDuplicateVertices(&tin->vertices, &tin->triangles, 0.001,
                                        ET_DUPLICATES_REPORT | ET_DUPLICATES_SELECT, tin),
              1);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"There was 1 duplicate vertex selected."});
    // In the terrain module the duplicates stay shown as selected.
    EXPECT_EQ(seGetSelectionType(), 12);

    vertexset single;
    EXPECT_EQ(etHandleDuplicateVertices(&single, nullptr, 1, ET_DUPLICATES_DELETE, nullptr), -1);
    EXPECT_EQ(etHandleDuplicateVertices(nullptr, nullptr, 1, ET_DUPLICATES_DELETE, nullptr), -1);
}

TEST_F(DuplicateVertices, GivenTrianglesLeaveNoHoleUnlessTheTwoShareATriangle) {
    // Two triangles on a square; d duplicates corner 1 and holds the second
    // triangle in its place.
    const auto v = yvd_test::AddTinVertices(
        *tin, {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0.0001, 10, 0}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 1, 3}, {4, 2, 3}});
    const int flags = ET_DUPLICATES_SELECT | ET_DUPLICATES_DELETE | ET_DUPLICATES_REPORT |
                      ET_DUPLICATES_GIVE_TRIANGLES;
    yvd_test::CapturedMessages messages;
    EXPECT_EQ(etHandleDuplicateVertices(&tin->vertices, &tin->triangles, 0.001, flags, tin), 1);
    EXPECT_EQ(tin->triangles.count, 2);
    EXPECT_EQ(tin->vertices.count, 4);
    // The survivor is d (first in the list); corner 1 went with its triangle
    // handed over.
    EXPECT_TRUE(vrShareTriangle(v[4], v[0]));
    EXPECT_TRUE(vrShareTriangle(v[4], v[2]));
    yvd_test::ExpectTinInvariants(*tin);

    // Sharing a triangle, the duplicate keeps both of its own; with refilling
    // off its deletion takes them along and fills nothing.
    yvd_test::ClearTin(*tin);
    tnOptions().retriangulateWhenDeleting = false;
    const auto w = yvd_test::AddTinVertices(*tin, {{0, 0}, {0.0001, 10}, {10, 0}, {0, 10}});
    yvd_test::AddTinTriangles(*tin, w, {{0, 1, 2}, {0, 3, 1}});
    EXPECT_EQ(etHandleDuplicateVertices(&tin->vertices, &tin->triangles, 0.001, flags, tin), 1);
    tnOptions().retriangulateWhenDeleting = true;
    EXPECT_EQ(tin->triangles.count, 0);
    EXPECT_EQ(tin->vertices.count, 3);
    yvd_test::ExpectTinInvariants(*tin);
}
