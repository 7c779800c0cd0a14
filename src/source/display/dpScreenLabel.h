#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>
#include <string>

// A text drawn in the screen overlay: at the screen position of a place,
// moved by a number of pixels.
struct dpScreenLabel {
    std::string text;
    // Window pixels of the labelled place (vwWorldToScreen).
    Pt3d anchor;
    // The move in pixels, dy counted up the screen (the overlay's rows run
    // down; the drawing turns it round).
    int dx = 0;
    int dy = 0;
    // The move grows with the device's pixel factor (printing); otherwise
    // it stays as given.
    bool scaledOffset = false;
};

// Measures a text in the current font: width and height in pixels; false
// when there is no font to measure with.
using dpTextMeasure = std::function<bool(const std::string &, float &, float &)>;

// The window pixels of a world point in the current view, z 0.
Pt3d dpWorldToScreenPoint(const Pt3d &world);
