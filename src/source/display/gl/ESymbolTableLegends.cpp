#include "source/display/gl/ESymbolTableLegends.h"

#include "Shared1/graphics/displayattribute.h"
#include "Shared1/opengl/GlDrawStateSaver.h"
#include "Shared1/util/StringPrintf.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/Hydrology/LsLandTables.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/gl/dpLegendPlacement.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

const char *const kSymbolColumn = "SYMBOL";
const char *const kNoSymbolName = "<NONE>";

struct dpTextSize {
    float width = 0;
    float height = 0;
    float descent = 0;
};

dpTextSize dpMeasureTableText(const std::string &text) {
    dpTextSize size;
    grGetTextExtent(text, &size.width, &size.height, &size.descent, false);
    return size;
}

void dpTableLine(double left, double right, double y, int width) {
    grSetLineStyle(0, width);
    grMoveTo(left, y);
    grLineTo(right, y);
    grSetPrimitive(0);
}

std::string dpLandUseRowText(int id, const std::string &name) {
    std::string text;
    StringPrintf(text, "ID %-2d   %-4s", PrintfArg(id), PrintfArg(name.c_str()));
    return text;
}

// The table under the title: a line under the title, the header with a
// line across the block, then a box in the ID's colour and its text per row.
void dpDrawSymbolTable(const EGeneralLegend &legend, const std::string &header,
                       const std::vector<dpSymbolTableRow> &rows,
                       const std::map<std::int32_t, zyl::displayattribute> &symbols,
                       bool patterned) {
    if (rows.empty())
        return;
    grSetFont(legend.font, nullptr);
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    const dpTextSize title = dpMeasureTableText(legend.title);
    const dpTextSize symbol = dpMeasureTableText(kSymbolColumn);
    const float gap = dpMeasureTableText("  ").width;
    float widest = title.width;
    for (const dpSymbolTableRow &row : rows)
        widest = std::max(widest, dpMeasureTableText(row.text).width);
    const int rowHeight = int(symbol.height + symbol.descent);
    const int rowStep = rowHeight + legend.itemspacing;
    dpLegendBlock block;
    block.width = int(widest + symbol.width + gap);
    block.height = rowStep * int(rows.size());
    block.titleHalf = int(title.height + title.descent);
    block.textWidth = int(title.width);
    const dpLegendOrigin origin = dpPlaceLegend(legend, block);
    dpDrawLegendTitle(legend, legend.title, origin);

    const double left = origin.left;
    grSetPolygonStipple(false);
    grSetColorRGB(legend.fontcolor);
    double y = origin.top - 4 * grGetPixelScaleY() + title.descent + 3;
    dpTableLine(left, left + title.width, y, 3);
    y += rowHeight + 3;
    grDrawColoredText(header, Pt3d(left, y, 0), legend.fontcolor);
    grSetColorRGB(legend.fontcolor);
    dpTableLine(left, left + block.width, y + symbol.descent + 3, 2);
    grSetLineStyle(0, 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double baseline = y + double(r + 1) * rowStep;
        const auto entry = symbols.find(rows[r].id);
        if (entry != symbols.end()) {
            zyl::Color4 colour = entry->second.color;
            colour.f = 255;
            grSetColorRGB(colour);
            if (patterned) {
                grSetPolygonStipple(true);
                grSetPolygonPattern(entry->second.u.kind5.first);
            }
            grFillRect(int(left), int(baseline - symbol.height), int(symbol.width), rowHeight);
            grSetPrimitive(0);
            grSetPolygonStipple(false);
        }
        grDrawColoredText(rows[r].text, Pt3d(left + symbol.width + gap, baseline, 0),
                          legend.fontcolor);
    }
    grFlush();
}

} // namespace

ELandUseLegend::ELandUseLegend() : EGeneralLegend("Land Use") {
    title = "Land Use";
    itemspacing = 3;
}

std::vector<dpSymbolTableRow> ELandUseLegend::Rows() {
    std::vector<dpSymbolTableRow> rows;
    if (!dpCollectLandUseIds())
        return rows;
    const bool table = LsLandTableCount() > 0;
    for (const auto &[id, attribute] : dpLandUseMap()) {
        if (const auto land = table ? LsGetLandById(id) : nullptr)
            rows.push_back({id, dpLandUseRowText(id, land->name)});
        else if (attribute.on)
            rows.push_back({id, dpLandUseRowText(id, kNoSymbolName)});
    }
    return rows;
}

void ELandUseLegend::Draw() {
    dpDrawSymbolTable(*this, "SYMBOL - ID - NAME", Rows(), dpLandUseMap(), false);
}

ESoilGroupLegend::ESoilGroupLegend() : EGeneralLegend("Soil Group") {
    title = "Soil Group";
    itemspacing = 3;
}

std::vector<dpSymbolTableRow> ESoilGroupLegend::Rows() {
    static const char *const kGroupTexts[] = {"Type A", "Type B", "Type C", "Type D"};
    std::vector<dpSymbolTableRow> rows;
    if (!dpCollectSoilTypeIds())
        return rows;
    const bool table = LsSoilTableCount() > 0;
    for (const auto &[id, attribute] : dpSoilTypeMap()) {
        const auto soil = table ? LsGetSoilById(id) : nullptr;
        if (!soil && !attribute.on)
            continue;
        const int group = soil ? soil->group : -1;
        const std::string groupText = group >= 0 && group <= 3 ? kGroupTexts[group] : kNoSymbolName;
        const std::string name = soil ? soil->name : kNoSymbolName;
        std::string text;
        StringPrintf(text, "%-6s  ID %-2d   %-4s", PrintfArg(groupText.c_str()), PrintfArg(id),
                     PrintfArg(name.c_str()));
        rows.push_back({id, text});
    }
    return rows;
}

void ESoilGroupLegend::Draw() {
    dpDrawSymbolTable(*this, "SYMBOL - TYPE - ID - NAME", Rows(), dpSoilTypeMap(), true);
}

std::shared_ptr<ELandUseLegend> dpGetLandUseLegend() {
    static const auto legend = std::make_shared<ELandUseLegend>();
    return legend;
}

std::shared_ptr<ESoilGroupLegend> dpGetSoilGroupLegend() {
    static const auto legend = std::make_shared<ESoilGroupLegend>();
    return legend;
}
