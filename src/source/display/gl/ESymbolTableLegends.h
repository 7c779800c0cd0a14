#pragma once

#include "source/display/ELegend.h"

#include <memory>
#include <string>
#include <vector>

// Symbol tables of the land uses and soil types in use: a colour box and a
// row text per ID under a title and a header, placed like every legend.

// One row of a symbol table as drawn.
struct dpSymbolTableRow {
    int id = 0;
    std::string text;
};

class ELandUseLegend : public EGeneralLegend {
  public:
    ELandUseLegend();
    // Nothing when no land use ID is in use.
    void Draw() override;
    // The rows of the IDs in use: named from the land use table, or
    // "<NONE>" for a shown ID the table lacks.
    static std::vector<dpSymbolTableRow> Rows();
};

class ESoilGroupLegend : public EGeneralLegend {
  public:
    ESoilGroupLegend();
    // Nothing when no soil type ID is in use. The boxes carry the soils'
    // fill patterns.
    void Draw() override;
    // The rows of the IDs in use with their hydrologic group ("Type A" to
    // "Type D", else "<NONE>") and name ("<NONE>" when not in the table).
    static std::vector<dpSymbolTableRow> Rows();
};

// The one land use and soil group legends, made on first use.
std::shared_ptr<ELandUseLegend> dpGetLandUseLegend();
std::shared_ptr<ESoilGroupLegend> dpGetSoilGroupLegend();
