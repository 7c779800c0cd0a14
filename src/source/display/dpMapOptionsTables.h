#pragma once

#include "Shared1/fonts/Font.h"

#include <cstdint>
#include <vector>

class EDispAtt;
class EDispOptsMap;

// The attribute tables of the Map page: which rows a coverage type offers
// and what each row's cells edit in the page's record. The tables are
// shared by several coverage types, and several rows of different tables
// edit one attribute or one flag of the record.

enum class MapOptionsTable {
    Drainage,
    SoilType,
    LandUse,
    RainGage,
    Culvert,
    CrossSection,
    Gssha,
    StormDrain
};

// What the switch column (2) of a row edits.
enum class MapRowSwitch { None, Display, FillPolygons, StreamArrows };
// What the value column (3) of a row holds.
enum class MapRowValue { Section, Empty, Attribute, Button };
// How the cells without an editor look: every cell of a section row, and the
// empty value cell of a flag row.
enum class MapCellLook { Plain, Disabled, ReadOnly };

struct MapOptionsRow {
    const char *label;
    MapRowSwitch toggle;
    MapRowValue value;
    // The attribute's key in the record, or a button's caption.
    const char *key;
    MapCellLook look;
};

// The table of a coverage type code; the drainage table for a code without
// a table of its own.
MapOptionsTable dpMapOptionsTableOf(int coverageType);
const std::vector<MapOptionsRow> &dpMapOptionsRows(MapOptionsTable table);

// The value of an attribute cell. Colours are Windows colour values.
struct MapAttributeValue {
    std::uint32_t colour = 0;
    // Point radius, symbol number or line style.
    int first = 0;
    // Symbol size or line width.
    int second = 0;
    zyl::Font font;
};
MapAttributeValue dpMapAttributeValue(const EDispAtt &attribute);
// Takes the values of the attribute's kind; the colour's fourth byte becomes 0.
void dpSetMapAttributeValue(EDispAtt &attribute, const MapAttributeValue &value);

// Whether the row's switch is ticked; false for a row without one.
bool dpMapRowSwitchState(EDispOptsMap &record, const MapOptionsRow &row);

// What a changed cell asks of the page beyond editing the record.
enum class MapCellAction { None, EditSoilTypes, EditLandUses, EditDrainageBasins };

// A change of a row's switch cell (column 2) edits the record; a row
// without a switch ignores it.
void dpApplyMapSwitchCell(EDispOptsMap &record, const MapOptionsRow &row, bool ticked);
// A change of a row's value cell (column 3): an attribute takes the value, a
// button row answers the dialog it opens, other rows ignore it.
MapCellAction dpApplyMapValueCell(EDispOptsMap &record, const MapOptionsRow &row,
                                  const MapAttributeValue &value);
