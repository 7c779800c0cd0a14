#pragma once
// Drawing in screen pixels: arrowheads of flow lines, boxes around texts,
// the label box drag with its leader line, the basin-label tool and the
// gage markers. Pixel y grows down the window.
#include "zylng/geometry/Pt.h"

#include <array>
#include <string>

// A filled arrowhead on the line from tail to head (see dpArrowheadCorners),
// in the pixel overlay of the current draw buffer.
void dpDrawArrowhead(const Pt2i &tail, const Pt2i &head, double position, int size);

// The box (left, top, right, bottom) of the text in the current font
// centred on the point, and the text's origin in it.
std::array<int, 4> dpGetTextBoxAround(const Pt2i &point, const std::string &text);
Pt2i dpGetTextOriginAround(const Pt2i &point, const std::string &text);

// While the left button is down, an exclusive-or box (in the colour of
// g_xoratt) sized for the text
// follows the cursor on the front buffer with a leader line from the
// anchor; both are taken off again at the release, whose position replaces
// the anchor.
void dpDragLabelBox(Pt2i &anchor, const std::string &text);
// The basin-label tool at a click: the basin under it gets its label
// anchored there and placed where the drag ends; a click outside every
// basin beeps.
void dpPlaceBasinLabel(const Pt2i &click);

// The shown gages: symbol, name and direction vector as the gage settings
// say.
void dpDrawGages();
