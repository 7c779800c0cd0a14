#include "source/display/gl/dpScreenLabels.h"

#include "shared/graphics/gl/grSymbolsAndText.h"

void dpDrawScreenLabel(const dpScreenLabel &label, const zyl::Color4 *colour) {
    // The overlay's rows run down the screen.
    if (label.scaledOffset)
        grDrawTextOffsetScaled(label.text, label.anchor, 0, colour, label.dx, -label.dy);
    else
        grDrawTextOffsetPixels(label.text, label.anchor, 0, colour, label.dx, -label.dy);
}

void dpDrawScreenLabels(const std::vector<dpScreenLabel> &labels, const zyl::Color4 *colour) {
    for (const dpScreenLabel &label : labels)
        dpDrawScreenLabel(label, colour);
}
