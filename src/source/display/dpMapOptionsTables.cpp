#include "source/display/dpMapOptionsTables.h"

#include "source/display/EDispOptsMap.h"

#include <string_view>

namespace {

using MapSw = MapRowSwitch;
using MapVal = MapRowValue;
using MapLook = MapCellLook;

constexpr const char *kMapSoilTypeButton = "Soil Type Display Options";
constexpr const char *kMapLandUseButton = "Land Use Display Options";
constexpr const char *kMapDrainageBasinButton = "Drainage Basin Display Options";

MapOptionsRow MapSection(const char *label, MapLook look = MapLook::Disabled) {
    return {label, MapSw::None, MapVal::Section, nullptr, look};
}
MapOptionsRow MapAttributeRow(const char *label, const char *key) {
    return {label, MapSw::Display, MapVal::Attribute, key, MapLook::Plain};
}

// Rows 0 to 9 of the soil type, land use, rain gage, culvert and cross
// section tables, followed by the table's own rows.
std::vector<MapOptionsRow> MapCommonRowsAnd(std::vector<MapOptionsRow> own) {
    std::vector<MapOptionsRow> rows = {
        MapSection("Points/Nodes"),
        MapAttributeRow("ID's", "m_PtID"),
        MapAttributeRow("Points/Nodes", "m_PtPoint"),
        MapAttributeRow("Vertices", "m_PtVertices"),
        MapSection("Polygons"),
        MapAttributeRow("ID's", "m_PolyID"),
        {"Color Fill Polygons", MapSw::FillPolygons, MapVal::Empty, nullptr, MapLook::Plain},
        MapSection("Arcs"),
        MapAttributeRow("ID's", "m_ArcID"),
        MapAttributeRow("Generic", "m_ArcGeneric")};
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

std::vector<MapOptionsRow> MapButtonTable(const char *section, const char *caption) {
    return MapCommonRowsAnd({MapSection(section, MapLook::ReadOnly),
                             {"", MapSw::None, MapVal::Button, caption, MapLook::Plain}});
}

const std::vector<MapOptionsRow> &MapDrainageRows() {
    static const std::vector<MapOptionsRow> rows = {
        MapSection("Points/Nodes"),
        MapAttributeRow("ID's", "m_PtID"),
        MapAttributeRow("Points/Nodes", "m_PtPoint"),
        MapAttributeRow("Vertices", "m_PtVertices"),
        MapAttributeRow("Outlets", "m_PtOutlets"),
        MapAttributeRow("Route Pts", "m_PtRoute"),
        MapSection("Polygons"),
        MapAttributeRow("ID's", "m_PolyID"),
        MapAttributeRow("Generic", "m_PolyGeneric"),
        MapAttributeRow("Boundary", "m_PolyBoundary"),
        MapAttributeRow("Lake", "m_PolyLake"),
        {"Color Fill Polygons", MapSw::FillPolygons, MapVal::Button, kMapDrainageBasinButton,
         MapLook::Plain},
        MapSection("Arcs"),
        MapAttributeRow("ID's", "m_ArcID"),
        MapAttributeRow("Generic", "m_ArcGeneric"),
        MapAttributeRow("Stream", "m_ArcStream"),
        MapAttributeRow("Lake", "m_ArcLake"),
        MapAttributeRow("Pipe", "m_ArcPipe"),
        {"Stream Arrows", MapSw::StreamArrows, MapVal::Empty, nullptr, MapLook::Disabled}};
    return rows;
}

const std::vector<MapOptionsRow> &MapGsshaRows() {
    static const std::vector<MapOptionsRow> rows = {
        MapSection("Points/Nodes"),
        MapAttributeRow("ID's", "m_PtID"),
        MapAttributeRow("Points/Nodes", "m_PtPoint"),
        MapAttributeRow("Vertices", "m_PtVertices"),
        MapAttributeRow("Conveyance", "m_PtConveyance"),
        MapAttributeRow("Stream Nodes Above Grid", "m_PtGridElev"),
        MapAttributeRow("Stream Nodes above Groundwater", "m_PtGWElev"),
        MapAttributeRow("Link Breaks", "m_PtLinkBreaks"),
        MapAttributeRow("Weirs", "m_PtWeirs"),
        MapAttributeRow("Nodes With Multiple Inlets", "m_PtInlets"),
        MapAttributeRow("Super Junction Numbers", "m_PtSuperJuncNum"),
        MapSection("Polygons"),
        MapAttributeRow("ID's", "m_PolyID"),
        MapAttributeRow("Generic", "m_PolyGeneric"),
        MapAttributeRow("Boundary", "m_PolyBoundary"),
        MapAttributeRow("Wetland", "m_PolyLake"),
        {"Color Fill Polygons", MapSw::FillPolygons, MapVal::Empty, nullptr, MapLook::Disabled},
        MapSection("Arcs"),
        MapAttributeRow("ID's", "m_ArcID"),
        MapAttributeRow("Generic", "m_ArcGeneric"),
        MapAttributeRow("Stream", "m_ArcStream"),
        MapAttributeRow("Adverse Slopes", "m_ArcAdverse"),
        MapAttributeRow("Pipe", "m_ArcPipeGssha"),
        MapAttributeRow("Trapezoid Cross-Sections", "m_ArcTrapezoidXSections"),
        MapAttributeRow("Break-Point Cross-Sections", "m_ArcBreakPointXSections"),
        MapAttributeRow("Stream Link Numbers", "m_ArclinkNum"),
        MapAttributeRow("Pipe Super Link Numbers", "m_ArcSuperLinkNum"),
        MapAttributeRow("Ridge", "m_ArcRidge"),
        {"Stream Arrows", MapSw::StreamArrows, MapVal::Empty, nullptr, MapLook::Disabled}};
    return rows;
}

const std::vector<MapOptionsRow> &MapStormDrainRows() {
    static const std::vector<MapOptionsRow> rows = {
        MapSection("Points/Nodes"),
        MapAttributeRow("ID's", "m_PtID"),
        MapAttributeRow("Points/Nodes", "m_PtPoint"),
        MapAttributeRow("Vertices", "m_PtVertices"),
        MapAttributeRow("SWMM Node", "m_PtSwmmNode"),
        MapSection("Polygons"),
        MapAttributeRow("ID's", "m_PolyID"),
        {"Color Fill Polygons", MapSw::FillPolygons, MapVal::Empty, nullptr, MapLook::Disabled},
        MapSection("Arcs"),
        MapAttributeRow("ID's", "m_ArcID"),
        MapAttributeRow("Generic", "m_ArcGeneric"),
        // The link attribute's display flag is not the page's to change.
        {"Links", MapSw::None, MapVal::Attribute, "m_ArcSwmmLink", MapLook::Plain},
        {"Link Arrows", MapSw::StreamArrows, MapVal::Empty, nullptr, MapLook::Disabled}};
    return rows;
}

EDispAtt &MapRowAttribute(EDispOptsMap &record, const MapOptionsRow &row) {
    // The tables name only keys of the record.
    return *record.Attribute(row.key);
}

} // namespace

MapOptionsTable dpMapOptionsTableOf(int coverageType) {
    switch (coverageType) {
    case 21:
        return MapOptionsTable::CrossSection;
    case 3:
    case 28:
        return MapOptionsTable::Gssha;
    case 25:
        return MapOptionsTable::Culvert;
    case 1:
    case 4:
    case 7:
        return MapOptionsTable::LandUse;
    case 11:
        return MapOptionsTable::RainGage;
    case 26:
    case 27:
    case 29:
        return MapOptionsTable::StormDrain;
    case 2:
        return MapOptionsTable::SoilType;
    default:
        return MapOptionsTable::Drainage;
    }
}

const std::vector<MapOptionsRow> &dpMapOptionsRows(MapOptionsTable table) {
    static const std::vector<MapOptionsRow> soilType =
        MapButtonTable("Soil Type Options", kMapSoilTypeButton);
    static const std::vector<MapOptionsRow> landUse =
        MapButtonTable("Land Use Options", kMapLandUseButton);
    static const std::vector<MapOptionsRow> rainGage =
        MapCommonRowsAnd({MapSection("Rain Gage Options", MapLook::ReadOnly),
                          MapAttributeRow("Storm Gages", "m_RainStormGage"),
                          MapAttributeRow("Thiessen Polygons", "m_RainThiessen"),
                          MapAttributeRow("Temporal Distribution", "m_RainTemporalDist")});
    static const std::vector<MapOptionsRow> culvert = MapCommonRowsAnd(
        {MapSection("KV4 Culvert Options", MapLook::ReadOnly),
         MapAttributeRow("KV4 Culvert Centerline", "m_Kv4Culvert"),
         MapAttributeRow("KV4 Roadway Centerline", "m_Kv4RoadWay"),
         MapAttributeRow("KV4 Tailwater Channel", "m_Kv4TailWater"),
         MapAttributeRow("KV4 Upstream Channel", "m_Kv4UpstreamChannel"),
         {"KV4 Stream Arrows", MapSw::StreamArrows, MapVal::Empty, nullptr, MapLook::ReadOnly}});
    static const std::vector<MapOptionsRow> crossSection =
        MapCommonRowsAnd({MapSection("Cross Section Options", MapLook::ReadOnly),
                          MapAttributeRow("Cross Section ID's", "m_xsIds")});
    switch (table) {
    case MapOptionsTable::SoilType:
        return soilType;
    case MapOptionsTable::LandUse:
        return landUse;
    case MapOptionsTable::RainGage:
        return rainGage;
    case MapOptionsTable::Culvert:
        return culvert;
    case MapOptionsTable::CrossSection:
        return crossSection;
    case MapOptionsTable::Gssha:
        return MapGsshaRows();
    case MapOptionsTable::StormDrain:
        return MapStormDrainRows();
    case MapOptionsTable::Drainage:
        break;
    }
    return MapDrainageRows();
}

MapAttributeValue dpMapAttributeValue(const EDispAtt &attribute) {
    MapAttributeValue value;
    value.colour = attribute.GetColor().ToColorRef();
    if (const auto *point = dynamic_cast<const EDispAttPoint *>(&attribute)) {
        value.first = point->radius;
    } else if (const auto *symbol = dynamic_cast<const EDispAttSymbol *>(&attribute)) {
        value.first = symbol->symbolId;
        value.second = symbol->size;
    } else if (const auto *line = dynamic_cast<const EDispAttLine *>(&attribute)) {
        value.first = line->style;
        value.second = line->width;
    } else if (const auto *font = dynamic_cast<const EDispAttFont *>(&attribute)) {
        value.font = font->font;
    }
    return value;
}

void dpSetMapAttributeValue(EDispAtt &attribute, const MapAttributeValue &value) {
    attribute.SetColor(zyl::Color4::FromColorRef(value.colour));
    if (auto *point = dynamic_cast<EDispAttPoint *>(&attribute)) {
        point->radius = value.first;
    } else if (auto *symbol = dynamic_cast<EDispAttSymbol *>(&attribute)) {
        symbol->symbolId = value.first;
        symbol->size = value.second;
    } else if (auto *line = dynamic_cast<EDispAttLine *>(&attribute)) {
        line->style = value.first;
        line->width = value.second;
    } else if (auto *font = dynamic_cast<EDispAttFont *>(&attribute)) {
        font->font = value.font;
    }
}

bool dpMapRowSwitchState(EDispOptsMap &record, const MapOptionsRow &row) {
    switch (row.toggle) {
    case MapRowSwitch::Display:
        return MapRowAttribute(record, row).GetDisplay();
    case MapRowSwitch::FillPolygons:
        return record.m_PolyColorFill;
    case MapRowSwitch::StreamArrows:
        return record.m_arcStreamArrows;
    case MapRowSwitch::None:
        break;
    }
    return false;
}

void dpApplyMapSwitchCell(EDispOptsMap &record, const MapOptionsRow &row, bool ticked) {
    switch (row.toggle) {
    case MapRowSwitch::Display:
        MapRowAttribute(record, row).SetDisplay(ticked);
        break;
    case MapRowSwitch::FillPolygons:
        record.m_PolyColorFill = ticked;
        break;
    case MapRowSwitch::StreamArrows:
        record.m_arcStreamArrows = ticked;
        break;
    case MapRowSwitch::None:
        break;
    }
}

MapCellAction dpApplyMapValueCell(EDispOptsMap &record, const MapOptionsRow &row,
                                  const MapAttributeValue &value) {
    if (row.value == MapRowValue::Attribute) {
        dpSetMapAttributeValue(MapRowAttribute(record, row), value);
    } else if (row.value == MapRowValue::Button) {
        const std::string_view caption = row.key;
        if (caption == kMapSoilTypeButton)
            return MapCellAction::EditSoilTypes;
        if (caption == kMapLandUseButton)
            return MapCellAction::EditLandUses;
        return MapCellAction::EditDrainageBasins;
    }
    return MapCellAction::None;
}
