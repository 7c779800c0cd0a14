#pragma once

#include <string>

class ELegend;

// Where legends sit over the scene, in device pixels with rows from the top,
// every margin scaled by the pen's output scale.

struct dpLegendBlock {
    // The block of boxes or rows below the title.
    int width = 0;
    int height = 0;
    // Half the height of the title's text block.
    int titleHalf = 0;
    // The widest text, which a right-corner legend keeps clear of the edge.
    int textWidth = 0;
};

struct dpLegendOrigin {
    int left = 0;
    int top = 0;
};

// The top left corner of the legend's block: in its corner below the
// legends drawn there before it (pushing the next one on by 30 pixels and
// the block's height), at its screen position in percent of the window, or
// under its world position.
dpLegendOrigin dpPlaceLegend(const ELegend &legend, const dpLegendBlock &block);
// The title 4 pixels above the block, in the legend's font colour.
void dpDrawLegendTitle(const ELegend &legend, const std::string &title,
                       const dpLegendOrigin &origin);
// A legend box filled in the current colour, at least 2 pixels high, with
// an outline in the reserved colour when asked.
void dpFillLegendBox(int x, int y, int width, int height, bool outline, int outlineColor);
// The current device's client size; 0 by 0 without one.
void dpLegendDeviceSize(int &width, int &height);
