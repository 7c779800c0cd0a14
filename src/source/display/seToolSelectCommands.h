#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

// Select All and Select With Polygon of the Edit menu: the routine each
// tool state reaches. A tool that needs data beeps when it is missing.

inline constexpr const char *kSeChooseSelectToolText =
    "You must choose one of the select tools first";
inline constexpr const char *kSePolygonSelectionUnavailableText =
    "Polygon selection for this tool is not available";

// Select All of the tool; with no select tool current a message.
void seSelectAllForTool(int toolState);
// Select With Polygon of the tool on the entered window polygon; a tool
// without polygon selection gives a message.
void sePolygonSelectForTool(int toolState, const std::vector<Pt2i> &polygon);
