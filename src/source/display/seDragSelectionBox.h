#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>

// The rubber-band box of the selection tools. The graphics window installs
// the drag: from the start point it follows the mouse until the button is
// released and answers the box's corners.
using seSelectionBoxDrag = std::function<void(const Pt2i &start, Pt2i &corner1, Pt2i &corner2)>;
seSelectionBoxDrag &seDragSelectionBoxHook();

// The box of two corners as lower and upper corners.
void seNormalizedBox(const Pt2i &corner1, const Pt2i &corner2, Pt2i &lower, Pt2i &upper);
// The box dragged from the start point, as lower and upper corners; a box
// of the start point alone when no window drags it.
void seDragSelectionBox(const Pt2i &start, Pt2i &lower, Pt2i &upper);
// At most 2 pixels wide and high: a click rather than a box.
bool seIsClickBox(const Pt2i &lower, const Pt2i &upper);
// The drag of a select tool: false after the miss beep when the box is
// click-sized.
bool seDragSelectionBoxOrMiss(const Pt2i &start, Pt2i &lower, Pt2i &upper);
