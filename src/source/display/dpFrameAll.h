#pragma once

// Frames all displayed data in the graphics window (without a record in the
// view history) and requests a redraw.
void dpFrameAll();
