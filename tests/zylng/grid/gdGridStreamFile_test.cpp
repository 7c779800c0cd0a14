#include "zylng/grid/gdGridStreamFile.h"

#include "support/TestFiles.h"
#include "zylng/grid/gdCreateGridFromPoly.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace zyl;

namespace {

class CountingObserver : public Observer {
  public:
    void ReportProgress(double a_fraction) override { progress.push_back(a_fraction); }
    std::vector<double> progress;
};

boost::shared_ptr<GdGrid> SquareGrid() {
    return gdCreateGridFromPoly({{5, 5}, {95, 5}, {95, 95}, {5, 95}}, 10, 10, 0, nullptr);
}

} // namespace

TEST(gdGridStreamFile, TwoCellsHalfEach) {
    const yvd_test::ScratchFolder folder;
    const auto grid = SquareGrid();
    GridStreamInfo info;
    gdGetGridStreamInfo(grid, {{{2, 45}, {18, 45}}}, info, nullptr);
    const std::string path = (folder.Path() / "streams.txt").string();
    gdWriteGridStreamFile(grid, info, path);
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "GRIDSTREAMFILE\nSTREAMCELLS 2\n"
                                             "CELLIJ 6 1\nNUMNODES 1\nLINKNODE 1 1 0.5\n"
                                             "CELLIJ 6 2\nNUMNODES 1\nLINKNODE 1 1 0.5\n");
}

TEST(gdGridStreamFile, NodesCountBackFromTheLastSegmentAndLinksKeepStreamOrder) {
    const auto grid = SquareGrid();
    GridStreamInfo info;
    auto observer = std::make_shared<CountingObserver>();
    gdGetGridStreamInfo(grid,
                        {{{15, 15}, {15, 25}, {15, 35}, {15, 45}}, {{1, 1}}, {{12, 11}, {18, 19}}},
                        info, observer);
    // The single-point stream adds nothing but still reports.
    EXPECT_EQ(observer->progress.size(), 4u);
    EXPECT_DOUBLE_EQ(observer->progress.back(), 1.0);
    std::vector<int> nodes;
    for (const auto &[cell, records] : info)
        for (const StreamLinkNode &r : records)
            if (r.link == 1)
                nodes.push_back(r.node);
    EXPECT_NE(std::find(nodes.begin(), nodes.end(), 3), nodes.end());
    EXPECT_NE(std::find(nodes.begin(), nodes.end(), 1), nodes.end());
    // Cell (9, 2) from the top holds both streams, the first one first.
    int shared = -1;
    for (const auto &[cell, records] : info)
        if (records.size() >= 2 && records.back().link == 3)
            shared = cell;
    ASSERT_NE(shared, -1);
    EXPECT_EQ(info[shared].front().link, 1);
}

TEST(gdGridStreamFile, EmptyMapWritesTwoLines) {
    const yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "none.txt").string();
    gdWriteGridStreamFile(SquareGrid(), {}, path);
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "GRIDSTREAMFILE\nSTREAMCELLS 0\n");
    EXPECT_THROW(gdWriteGridStreamFile(SquareGrid(), {}, (folder.Path() / "x" / "y").string()),
                 std::runtime_error);
}
