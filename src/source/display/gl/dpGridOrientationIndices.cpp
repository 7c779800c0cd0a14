#include "source/display/gl/dpGridOrientationIndices.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpGridOrientationLabels.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/display/gl/dpScreenLabels.h"
#include "source/terrain/grid2d/fdActiveGrid.h"

#include <functional>
#include <vector>

namespace {

// The labels of the active grid in the orientation-indices attribute, in
// the screen overlay.
void DrawGridIndexLabels(
    const std::function<std::vector<dpScreenLabel>(const fdgridrecord &)> &place) {
    const fdgridrecord *grid = fdGetActiveGrid();
    if (!grid)
        return;
    dpApplyDisplayAttribute(g_2Dgridorientationindicesatt);
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    dpDrawScreenLabels(place(*grid));
}

} // namespace

void dpDrawGridOrientationIndices() {
    const fdgridrecord *grid = fdGetActiveGrid();
    if (!grid)
        return;
    if (dpGridLabelsCells(*grid))
        dpDrawGridCellIndices();
    else
        dpDrawGridNodeIndices();
}

void dpDrawGridCellIndices() {
    DrawGridIndexLabels([](const fdgridrecord &grid) {
        const auto measure = [](const std::string &text, float &width, float &height) {
            return grGetTextExtent(text, &width, &height, nullptr, false);
        };
        return dpGridCellIndexLabels(grid, g_2Dgridinactivecellatt.on, measure);
    });
}

void dpDrawGridNodeIndices() {
    DrawGridIndexLabels([](const fdgridrecord &grid) {
        return dpGridNodeIndexLabels(grid, g_2Dgridinactivecellatt.on);
    });
}

void dpDrawGridPoint(const Pt3d &location) { grDrawPointAt(location.x, location.y, location.z, 1); }
