#pragma once

// Marks a point of the graphics window, in window pixels, with a marker of
// a shape 0 to 9 and a width in pixels: 0 dot, 1 filled square, 2 filled
// diamond, 3 filled triangle, 4 plus, 5 circle, 6 square outline, 7 diamond
// outline, 8 triangle outline, 9 cross. Other shapes draw nothing. Lines are
// 2 pixels wide; the colour is the pen's.
void gnDrawMarker(const double point[2], int shape, int size);
