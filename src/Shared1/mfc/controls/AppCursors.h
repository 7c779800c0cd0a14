#pragma once

#include <QCursor>

// The program's cursors by kind: 0 arrow, 1 I-beam, 3 wait, 4 "no" are the
// system's; 2 "CROSSHAIR", 5 "ZOOMIN", 6 "ZOOMOUT", 7 "PAN", 8 "ROTATE",
// 9 "KNIFE", 10 "PANUP", 11 "PANDOWN", 12 "TREEMULTI", 13 "TREESINGLE" are
// pictures "cursors:<name>.png" (the hot spot in the picture's text "HotSpot"
// as "x,y", else its centre), tried next by number ("cursors:<number>.png");
// any other kind is its number. Without a picture the crosshair and the pan
// hand fall back to Qt's shapes, everything else to the arrow.
QCursor appLoadCursor(int kind);

// The cursor of the kind becomes the current graphics window's tool cursor.
void appSetGraphicsCursor(int kind);
// The cursor of the kind overrides the graphics window's tool cursor; -1
// removes the override.
void gwSetCursorKind(int kind);
