#include "source/Feature/CovAttTableBuilders.h"

#include <gtest/gtest.h>

namespace {

using namespace cov;
using zyl::EAttTable;

template <class Builder> EAttTable Built(EAttTable a_table = {}) {
    { Builder builder(a_table); }
    return a_table;
}

TEST(CovAttTableBuilders, ColumnCountsAndNamedColumns) {
    EXPECT_EQ(Built<EAttTableBuilder>().GetNumCol(), 1);
    EXPECT_EQ(Built<EPolyGssha>().GetNumCol(), 1);
    EXPECT_EQ(Built<EPtGssha>().GetNumCol(), 19);
    EXPECT_EQ(Built<EArcGssha>().GetNumCol(), 34);
    EXPECT_EQ(Built<EPtGsshaStDrain>().GetNumCol(), 11);
    EXPECT_EQ(Built<EArcGsshaStDrain>().GetNumCol(), 11);
    EXPECT_EQ(Built<EArcKv4>().GetNumCol(), 22);

    const EAttTable arcs = Built<EArcGssha>();
    const struct {
        int column;
        const char *name;
        int type, kind;
    } arcColumns[] = {
        {COL_ID, "ID", zyl::COLATTINT, -1},
        {ArcGsshaEnums::COL_DEPTH, "Depth (m)", zyl::COLATTDBL, 6},
        {ArcGsshaEnums::COL_BACKWATER, "Overland Backwater", zyl::COLATTINT, 1},
        {ArcGsshaEnums::COL_GEOM2, "[2] Geometry", zyl::COLATTINT, 1},
        {ArcGsshaEnums::COL_BACKWATER2, "[2] Overland Backwater", zyl::COLATTINT, 1},
        {ArcGsshaEnums::COL_MAXERODE, "Max erosion (m)", zyl::COLATTDBL, 6},
        {ArcGsshaEnums::COL_GWBC, "Groundwater BC", zyl::COLATTINT, 2},
        {30, "Overland Flow BC Type", zyl::COLATTINT, 2},
        {ArcGsshaEnums::COL_SOLUTION, "Solution Results", zyl::COLATTINT, 0},
    };
    for (const auto &c : arcColumns) {
        EXPECT_EQ(arcs.GetColumnNameString(c.column), c.name);
        EXPECT_EQ(arcs.GetColumnType(c.column), c.type) << c.name;
        EXPECT_EQ(arcs.GetColumnSheetKind(c.column), c.kind) << c.name;
    }
    EXPECT_EQ(arcs.GetColumn(30).GetOptions().size(), 9u);

    const EAttTable points = Built<EPtGssha>();
    EXPECT_EQ(points.GetColumnNameString(PtGsshaEnums::COL_GWPUMPRATE), "Pump rate (m^3/s)");
    EXPECT_EQ(points.GetColumnNameString(PtGsshaEnums::COL_LINKAGE_OUTPUT), "Model linkage output");
    const EAttTable drains = Built<EPtGsshaStDrain>();
    const auto inlets = drains.GetColumn(PtGsshaStDrainEnums::COL_SJUNCINLET).GetOptions();
    ASSERT_EQ(inlets.size(), 12u);
    EXPECT_EQ(inlets.front(), "0 grate inlets");
    EXPECT_EQ(inlets[9], "9 grate inlets");
    EXPECT_EQ(inlets.back(), "Empty to channel");
    EXPECT_EQ(Built<EArcGsshaStDrain>().GetColumnType(ArcGsshaStDrainEnums::COL_PIPENODE_GUID),
              zyl::COLATTSTR);
}

TEST(CovAttTableBuilders, RebuildingKeepsIdsAndRows) {
    EAttTable table = Built<EPtGssha>();
    table.AddRow();
    table.AddRow();
    table.SetCellData(0, COL_ID, 41);
    table.SetCellData(1, COL_ID, 42);
    table.SetCellData(1, PtGsshaEnums::COL_LINK, 5);
    table = Built<EAttTableBuilder>(table);
    EXPECT_EQ(table.GetNumCol(), 1);
    table = Built<EPtGssha>(table);
    EXPECT_EQ(table.GetNumCol(), 19);
    EXPECT_EQ(table.GetNumRow(), 2);
    EXPECT_TRUE(table.GetIndexing(COL_ID));
    EXPECT_EQ(table.GetRowFromKey(COL_ID, 42), 1);
    int link = -1;
    EXPECT_TRUE(table.GetCellData(1, PtGsshaEnums::COL_LINK, link));
    EXPECT_EQ(link, 0);
}

TEST(CovAttTableBuilders, CrossingChoicesComeFromTheCrossingsThatExist) {
    covCulvertCrossingNamesHook() = [] { return std::vector<std::string>{"North", "South"}; };
    const EAttTable arcs = Built<EArcKv4>();
    covCulvertCrossingNamesHook() = nullptr;
    EXPECT_EQ(arcs.GetColumn(3).GetOptions(), (std::vector<std::string>{"North", "South"}));
    EXPECT_EQ(arcs.GetColumnNameString(21), "Elevation Profile");
}

} // namespace
