#pragma once

// Shapes the pen draws in window pixels.

// The outline of the ellipse in the rectangle: a 40-segment circle of the
// width, scaled to the height. Nothing without a current device with a
// context, or for a rectangle without width.
void grFrameEllipse(int x, int y, int w, int h);
