#include "source/display/dpGridOrientationLabels.h"

#include "Shared1/util/StringPrintf.h"
#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdGridGeometry.h"

#include <cmath>

namespace {

std::string GridIndexText(int i, int j) {
    std::string text;
    StringPrintf(text, "(%d,%d)", PrintfArg(i), PrintfArg(j));
    return text;
}

} // namespace

bool dpGridLabelsCells(const fdgridrecord &grid) { return grid.type == 1; }

std::vector<dpScreenLabel> dpGridCellIndexLabels(const fdgridrecord &grid, bool withInactive,
                                                 const dpTextMeasure &measure) {
    int cellCount = 0, nodeCount = 0;
    fdGetNumCellsAndNodes(&grid, cellCount, nodeCount);
    std::vector<dpScreenLabel> labels;
    for (int n = 0; n < cellCount && n < static_cast<int>(grid.cells.size()); ++n) {
        const fdcellrec *cell = grid.cells[static_cast<std::size_t>(n)];
        if (!cell->active && !withInactive)
            continue;
        dpScreenLabel label;
        label.text = GridIndexText(static_cast<int>(cell->i), static_cast<int>(cell->j));
        label.anchor = dpWorldToScreenPoint(fdGetCellCenter(&grid, n + 1));
        float width = 0, height = 0;
        if (measure)
            measure(label.text, width, height);
        // Half the extent back and down centres the text's box on the cell
        // centre.
        label.dx = -static_cast<int>(std::lround(width / 2));
        label.dy = -static_cast<int>(std::lround(height / 2));
        labels.push_back(std::move(label));
    }
    return labels;
}

std::vector<dpScreenLabel> dpGridNodeIndexLabels(const fdgridrecord &grid, bool withInactive) {
    int cellCount = 0, nodeCount = 0;
    fdGetNumCellsAndNodes(&grid, cellCount, nodeCount);
    std::vector<dpScreenLabel> labels;
    for (int n = 0; n < nodeCount && n < static_cast<int>(grid.nodes.size()); ++n) {
        const fdnoderec *node = grid.nodes[static_cast<std::size_t>(n)];
        if (!node->active && !withInactive)
            continue;
        dpScreenLabel label;
        label.text = GridIndexText(static_cast<int>(node->i), static_cast<int>(node->j));
        label.anchor = dpWorldToScreenPoint(fdGetNodeLocation(&grid, n + 1));
        label.dx = 4;
        label.dy = -4;
        label.scaledOffset = true;
        labels.push_back(std::move(label));
    }
    return labels;
}
