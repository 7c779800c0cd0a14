#pragma once

// The small plots drawn beside objects share one size, in pixels.
extern int hgPlotBoxWidth;
extern int hgPlotBoxHeight;

// The pixel rectangle of the plot anchored at the pixel (x, y): to the right
// of and above the anchor, 3 pixels away.
void hgPlotBoxRect(int a_x, int a_y, int &a_left, int &a_top, int &a_right, int &a_bottom);
