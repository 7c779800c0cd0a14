#pragma once

struct ZoomBox;

// Zooms the graphics window to the box widened by a tenth on each side (the
// widened box is written back), keeping the view's vertical range; nothing
// when the box is not valid.
void frameZoomToBox(ZoomBox &box);
