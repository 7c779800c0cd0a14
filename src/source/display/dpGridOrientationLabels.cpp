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

// The "(i,j)" labels of the first `count` cell or node records that are
// active (or of all with `withInactive`); `place` places each by its number
// from 1.
template <typename Record, typename Place>
std::vector<dpScreenLabel> GridIndexLabels(const std::vector<Record *> &records, int count,
                                           bool withInactive, Place place) {
    std::vector<dpScreenLabel> labels;
    for (int n = 0; n < count && n < static_cast<int>(records.size()); ++n) {
        const Record *record = records[static_cast<std::size_t>(n)];
        if (!record->active && !withInactive)
            continue;
        dpScreenLabel label;
        label.text = GridIndexText(record->i, record->j);
        place(label, n + 1);
        labels.push_back(std::move(label));
    }
    return labels;
}

} // namespace

bool dpGridLabelsCells(const fdgridrecord &grid) { return grid.type == 1; }

std::vector<dpScreenLabel> dpGridCellIndexLabels(const fdgridrecord &grid, bool withInactive,
                                                 const dpTextMeasure &measure) {
    int cellCount = 0, nodeCount = 0;
    fdGetNumCellsAndNodes(&grid, cellCount, nodeCount);
    return GridIndexLabels(grid.cells, cellCount, withInactive, [&](dpScreenLabel &label, int n) {
        label.anchor = dpWorldToScreenPoint(fdGetCellCenter(&grid, n));
        float width = 0, height = 0;
        if (measure)
            measure(label.text, width, height);
        // Half the extent back and down centres the text's box on the cell
        // centre.
        label.dx = -static_cast<int>(std::lround(width / 2));
        label.dy = -static_cast<int>(std::lround(height / 2));
    });
}

std::vector<dpScreenLabel> dpGridNodeIndexLabels(const fdgridrecord &grid, bool withInactive) {
    int cellCount = 0, nodeCount = 0;
    fdGetNumCellsAndNodes(&grid, cellCount, nodeCount);
    return GridIndexLabels(grid.nodes, nodeCount, withInactive, [&](dpScreenLabel &label, int n) {
        label.anchor = dpWorldToScreenPoint(fdGetNodeLocation(&grid, n));
        label.dx = 4;
        label.dy = -4;
        label.scaledOffset = true;
    });
}
