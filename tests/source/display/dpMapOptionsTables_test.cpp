#include "source/Feature/CoverageType.h"
#include "source/display/EDispOptsMap.h"
#include "source/display/dpMapOptionsTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const MapOptionsRow &RowLabelled(MapOptionsTable table, const std::string &label, int nth = 0) {
    for (const MapOptionsRow &row : dpMapOptionsRows(table))
        if (row.label == label && nth-- == 0)
            return row;
    throw std::runtime_error("no row " + label);
}

MapAttributeValue RedWith(int first, int second) {
    MapAttributeValue value;
    value.colour = 0x0000FFu;
    value.first = first;
    value.second = second;
    return value;
}

} // namespace

TEST(MapOptionsTables, EveryCoverageTypeOfTheListLeadsToItsSharedTable) {
    struct Case {
        const char *name;
        MapOptionsTable table;
    };
    using T = MapOptionsTable;
    const Case cases[] = {{"1D-Hyd Centerline", T::Drainage},
                          {"1D-Hyd Cross Section", T::CrossSection},
                          {"Area Property", T::Drainage},
                          {"CE-QUAL-W2 Branch", T::Drainage},
                          {"CE-QUAL-W2 Segment", T::Drainage},
                          {"Drainage", T::Drainage},
                          {"Flood Barrier", T::Drainage},
                          {"Flood Extent", T::Drainage},
                          {"General", T::Drainage},
                          {"GSSHA", T::Gssha},
                          {"GSSHA Storm Drain", T::Gssha},
                          {"KV-4 Culvert", T::Culvert},
                          {"Land Use", T::LandUse},
                          {"MODRAT DPA Zone", T::LandUse},
                          {"NSS Region", T::Drainage},
                          {"Rain Gage", T::RainGage},
                          {"Rainfall Zone", T::Drainage},
                          {"Runoff Coefficient", T::LandUse},
                          {"Sanitary Sewer", T::StormDrain},
                          {"Soil Type", T::SoilType},
                          {"Storm Drain", T::StormDrain},
                          {"Time Computation", T::Drainage},
                          {"Water Distribution", T::StormDrain}};
    std::vector<std::string> names;
    feGetCoverageTypeNames(names);
    ASSERT_EQ(names.size(), std::size(cases));
    for (int index = 0; index < int(names.size()); ++index) {
        SCOPED_TRACE(names[index]);
        EXPECT_EQ(names[index], cases[index].name);
        const int type = feCoverageTypeFromIndex(index);
        EXPECT_EQ(feCoverageTypeToIndex(type), index);
        EXPECT_EQ(dpMapOptionsTableOf(type), cases[index].table);
    }
    // Outside the list: "General" and the drainage table.
    EXPECT_EQ(feCoverageTypeFromIndex(23), 17);
    EXPECT_EQ(feCoverageTypeToIndex(-1), 8);
    EXPECT_EQ(dpMapOptionsTableOf(-1), MapOptionsTable::Drainage);
}

TEST(MapOptionsTables, TablesHaveTheirRowsAndEveryKeyIsTheRecords) {
    using T = MapOptionsTable;
    const std::pair<T, std::size_t> sizes[] = {
        {T::Drainage, 19}, {T::SoilType, 12},     {T::LandUse, 12}, {T::RainGage, 14},
        {T::Culvert, 16},  {T::CrossSection, 12}, {T::Gssha, 29},   {T::StormDrain, 13}};
    EDispOptsMap record;
    for (const auto &[table, size] : sizes) {
        const std::vector<MapOptionsRow> &rows = dpMapOptionsRows(table);
        EXPECT_EQ(rows.size(), size);
        for (const MapOptionsRow &row : rows) {
            if (row.value == MapRowValue::Attribute || row.toggle == MapRowSwitch::Display) {
                EXPECT_NE(record.Attribute(row.key), nullptr) << row.key;
            }
        }
    }
    // The extended tables' own section is read-only, the common ones disabled.
    EXPECT_EQ(dpMapOptionsRows(T::SoilType)[10].look, MapCellLook::ReadOnly);
    EXPECT_EQ(dpMapOptionsRows(T::SoilType)[7].look, MapCellLook::Disabled);
    EXPECT_EQ(std::string(dpMapOptionsRows(T::SoilType)[11].key), "Soil Type Display Options");
}

TEST(MapOptionsTables, RowsOfDifferentTablesShareOneAttributeOrKeepTheirOwn) {
    EDispOptsMap record;
    dpApplyMapValueCell(record, RowLabelled(MapOptionsTable::Gssha, "Wetland"), RedWith(0, 7));
    EXPECT_EQ(record.m_PolyLake.width, 7);
    EXPECT_EQ(dpMapAttributeValue(record.m_PolyLake).colour, 0x0000FFu);
    // The drainage polygon "Lake" (the first "Lake" row) shows the same attribute.
    const MapOptionsRow &lake = RowLabelled(MapOptionsTable::Drainage, "Lake");
    EXPECT_EQ(dpMapAttributeValue(*record.Attribute(lake.key)).second, 7);

    dpApplyMapValueCell(record, RowLabelled(MapOptionsTable::Drainage, "Pipe"), RedWith(1, 4));
    EXPECT_EQ(record.m_ArcPipe.width, 4);
    EXPECT_EQ(record.m_ArcPipe.style, 1);
    EXPECT_NE(record.m_ArcPipeGssha.width, 4);
    dpApplyMapValueCell(record, RowLabelled(MapOptionsTable::Gssha, "Pipe"), RedWith(0, 9));
    EXPECT_EQ(record.m_ArcPipeGssha.width, 9);
    EXPECT_EQ(record.m_ArcPipe.width, 4);
}

TEST(MapOptionsTables, OneFlagStandsBehindTheThreeArrowRows) {
    EDispOptsMap record;
    const MapOptionsRow &drainage = RowLabelled(MapOptionsTable::Drainage, "Stream Arrows");
    const MapOptionsRow &gssha = RowLabelled(MapOptionsTable::Gssha, "Stream Arrows");
    const MapOptionsRow &culvert = RowLabelled(MapOptionsTable::Culvert, "KV4 Stream Arrows");
    const MapOptionsRow &stormDrain = RowLabelled(MapOptionsTable::StormDrain, "Link Arrows");
    for (bool ticked : {true, false}) {
        dpApplyMapSwitchCell(record, ticked ? culvert : stormDrain, ticked);
        EXPECT_EQ(record.m_arcStreamArrows, ticked);
        for (const MapOptionsRow *row : {&drainage, &gssha, &culvert, &stormDrain})
            EXPECT_EQ(dpMapRowSwitchState(record, *row), ticked) << row->label;
    }
}

TEST(MapOptionsTables, SwitchAndValueCellsEditOnlyWhatTheirRowBinds) {
    EDispOptsMap record;
    record.m_ArcSwmmLink.SetDisplay(false);
    const MapOptionsRow &links = RowLabelled(MapOptionsTable::StormDrain, "Links");
    EXPECT_EQ(links.toggle, MapRowSwitch::None);
    dpApplyMapSwitchCell(record, links, true);
    EXPECT_FALSE(record.m_ArcSwmmLink.GetDisplay());
    EXPECT_FALSE(dpMapRowSwitchState(record, links));
    // Its value cell still edits the link attribute.
    dpApplyMapValueCell(record, links, RedWith(0, 3));
    EXPECT_EQ(record.m_ArcSwmmLink.width, 3);

    // A colour arriving from a cell keeps red, green and blue and clears the fourth byte.
    record.m_PtOutlets.SetColor(zyl::Color4{1, 2, 3, 255});
    MapAttributeValue symbol = RedWith(6, 12);
    symbol.colour = 0x00332211u;
    EXPECT_EQ(
        dpApplyMapValueCell(record, RowLabelled(MapOptionsTable::Drainage, "Outlets"), symbol),
        MapCellAction::None);
    EXPECT_EQ(record.m_PtOutlets.GetColor(), (zyl::Color4{0x11, 0x22, 0x33, 0}));
    EXPECT_EQ(record.m_PtOutlets.symbolId, 6);
    EXPECT_EQ(record.m_PtOutlets.size, 12);

    const MapOptionsRow &fill = RowLabelled(MapOptionsTable::Drainage, "Color Fill Polygons");
    dpApplyMapSwitchCell(record, fill, true);
    EXPECT_TRUE(record.m_PolyColorFill);
    EXPECT_TRUE(
        dpMapRowSwitchState(record, RowLabelled(MapOptionsTable::Gssha, "Color Fill Polygons")));

    EXPECT_EQ(dpApplyMapValueCell(record, fill, {}), MapCellAction::EditDrainageBasins);
    EXPECT_EQ(dpApplyMapValueCell(record, dpMapOptionsRows(MapOptionsTable::SoilType)[11], {}),
              MapCellAction::EditSoilTypes);
    EXPECT_EQ(dpApplyMapValueCell(record, dpMapOptionsRows(MapOptionsTable::LandUse)[11], {}),
              MapCellAction::EditLandUses);
    EXPECT_EQ(dpApplyMapValueCell(record, dpMapOptionsRows(MapOptionsTable::Gssha)[0], {}),
              MapCellAction::None);
}
