#pragma once

// A plan rectangle to zoom the view to, with the flag that says whether it
// holds one.
struct ZoomBox {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    unsigned char valid = 0;
};

// Widens each side of a valid box by a tenth of its span, so the data framed
// do not touch the window's edge; a zero span counts as 20. False, and the
// box unchanged, when it is not valid.
bool WidenZoomBox(ZoomBox &box);
