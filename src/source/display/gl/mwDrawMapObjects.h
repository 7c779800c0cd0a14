#pragma once

// The drawing objects of each list in list order, in window pixels, each
// kind while its display switch is on: map lines with their arrow heads;
// rectangles and ovals filled with their pattern, then outlined; texts
// centred on their place, over their box.
void mwDrawMapLines();
void mwDrawMapRects();
void mwDrawMapTexts();
