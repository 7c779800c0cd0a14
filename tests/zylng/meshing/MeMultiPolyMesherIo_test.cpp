#include "zylng/meshing/MeMultiPolyMesherIo.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

using Loop = std::vector<Pt3d>;
using Holes = std::vector<Loop>;

TEST(meReadPolygons, ReadsPolygonsWithTheirHolesInFileOrder) {
    struct Case {
        std::string text;
        std::vector<Loop> outer;
        std::vector<Holes> inner;
    };
    const std::vector<Case> cases = {
        {"BEGIN_POLYGON OUTSIDE 4 0 0 0 10 10 10 10 0\nINSIDE 4 4 4 6 4 6 6 4 6\n"
         "BEGIN_POLYGON\tOUTSIDE 3\n10 0 10 10 20 5\n",
         {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{10, 0}, {10, 10}, {20, 5}}},
         {{{{4, 4}, {6, 4}, {6, 6}, {4, 6}}}, {}}},
        // Keywords are matched exactly; other words are skipped.
        {"BEGIN_POLYGON begin_polygon Outside 2 1 1 OUTSIDE 2 0 0 0 1 note OUTSIDE 3 1 1 1 0 2 2",
         {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 2}}},
         {{}}},
        {"BEGIN_POLYGON", {{}}, {{}}},
        // A block before any polygon starts one; a count beyond the points
        // keeps only the points read.
        {"INSIDE 3 1 1 2 2 3 3 OUTSIDE 5 0 0 1 1 2",
         {{{0, 0}, {1, 1}}},
         {{{{1, 1}, {2, 2}, {3, 3}}}}},
    };
    const yvd_test::ScratchFolder folder;
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<Loop> outer = {{{9, 9}}};
        std::vector<Holes> inner = {{{{9, 9}}}, {}};
        zyl::meReadPolygons(folder.Write("polys.txt", cases[k].text).string(), outer, inner);
        EXPECT_EQ(outer, cases[k].outer);
        EXPECT_EQ(inner, cases[k].inner);
    }
}

TEST(meReadPolygons, AMissingFileEmptiesBothLists) {
    std::vector<Loop> outer = {{{1, 1}}};
    std::vector<Holes> inner = {{{{1, 1}}}};
    zyl::meReadPolygons("/nonexistent/polys.txt", outer, inner);
    EXPECT_TRUE(outer.empty());
    EXPECT_TRUE(inner.empty());
}
