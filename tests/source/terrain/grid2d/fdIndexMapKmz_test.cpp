#include "source/terrain/grid2d/fdIndexMapKmz.h"

#include "Shared1/latlon/LaLatlon.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "support/ProjectionRecords.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// The fill colours of the polygons of the archive's document, in order.
std::vector<std::string> PolygonColours(const std::string &kml) {
    std::vector<std::string> colours;
    const std::regex fill(R"(<PolyStyle>\s*<color>([0-9a-f]{8})</color>)");
    for (auto match = std::sregex_iterator(kml.begin(), kml.end(), fill);
         match != std::sregex_iterator(); ++match)
        colours.push_back((*match)[1].str());
    return colours;
}

TEST(fdIndexMapKmz, ActiveCellsGroupedByIdWithColoursByOrdinal) {
    const zyl::LaCoordinateSystem saved = zyl::LaLatlon::CurrentCoordSys();
    LaGetLatlon().SetCurrentCoordSys(yvd_test::Global(yvd_test::kUtm12));
    // Ids 20, 3, 7 and 3 over four cells in UTM, the second cell inactive.
    auto grid = yvd_test::PlanGrid(4, 1, 100, 100);
    const float ids[] = {20, 3, 7, 3};
    for (int k = 0; k < 4; ++k)
        grid->cells[k]->value = ids[k];
    grid->cells[1]->active = false;
    yvd_test::ShiftPlanGrid(*grid, 400000, 4500000);
    functionrec *map = yvd_test::AddGridDataset(*grid, {20, 3, 7, 3});
    // Two colours for three ids: the third id takes the first colour again.
    map->contourOptions->colors = {{255, 0, 0}, {0, 0, 255}};
    fdCurrentGrid = grid.get();

    yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "map.kmz").string();
    fdExportIndexMapKmz(nullptr, path);
    fdCurrentGrid = nullptr;
    LaGetLatlon().SetCurrentCoordSys(saved);

    const yvd_test::ToolRun info =
        yvd_test::RunTool({"ogrinfo", "-ro", "-al", "-so", "/vsizip/" + path + "/doc.kml"});
    ASSERT_EQ(info.status, 0) << info.output;
    EXPECT_NE(info.output.find("Feature Count: 3"), std::string::npos) << info.output;
    const yvd_test::ToolRun document = yvd_test::RunTool({"unzip", "-p", path, "doc.kml"});
    // Ids 3 (cell 4), 7 (cell 3), 20 (cell 1): red, blue, red again.
    EXPECT_EQ(PolygonColours(document.output),
              std::vector<std::string>({"ff0000ff", "ffff0000", "ff0000ff"}));
    const yvd_test::ToolRun extent = yvd_test::RunTool(
        {"ogrinfo", "-ro", "-al", "-geom=SUMMARY", "/vsizip/" + path + "/doc.kml"});
    // Near 111 degrees west in zone 12.
    EXPECT_NE(extent.output.find("Extent: (-112."), std::string::npos) << extent.output;
}

} // namespace
