#pragma once

#include "Shared1/fonts/Color4.h"

#include <string>

class EContourLegend;
struct cnContourOptions;

// The colour bar of a contour options record, drawn over the scene.

// Makes the record (null: the current one) current; kind 8 first clears the
// legends' corner stacking. A visible legend of a record with a colour
// ramp and intervals is drawn, titled `title` unless it has its own, and
// the previous record is made current again; otherwise the record stays
// current.
void cnDrawContourLegend(cnContourOptions *record, int kind, const std::string &title);
// Selects the current record's legend font.
void cnSelectLegendFont();
// One box of the bar, filled in the current colour and at least 2 pixels
// high, outlined in the reserved colour when asked; with `text` the legend
// number of the value 7 pixels to its right, `textDrop` pixels below its top.
void cnDrawLegendBox(const EContourLegend &legend, int x, int y, int width, int height,
                     bool outline, int outlineColor, double value, bool text, int textDrop,
                     const zyl::Color4 &textColor);
