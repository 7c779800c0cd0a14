#pragma once

#include "Shared1/fonts/Color4.h"
#include "zylng/geometry/Pt.h"

#include <array>
#include <string>

struct cnContourLabel;
struct cnContourLabelList;

// Contour labels on the screen, in the current record's label font.

// Where a label's text starts (whole pixels) for its screen point: the
// text centred across the point and lifted by half a line, plus `lines` - 1
// lines, turned by the angle in degrees.
Pt3d cnLabelTextOrigin(const Pt3d &point, const std::string &text, int lines, double angle);
// The four screen corners a text from that origin covers.
std::array<Pt3d, 4> cnLabelTextBox(const Pt3d &origin, const std::string &text, double angle);

// Removes the first label in list order whose unrotated text box holds the
// window point, redrawing; beeps when none does. `deleted`, when given, is
// set on removal.
void cnDeleteContourLabel(int screenX, int screenY, cnContourLabelList &labels, bool *deleted);

// Draws every label of the list over the scene in pixels, in the current
// record's label colour rule. Escape stops it between labels and sets
// `abort`.
void cnDrawLabels(cnContourLabelList &labels, bool &abort);
// Draws one label in the colour; a record drawing labels horizontally sets
// the label's angle to 0.
void cnDrawLabel(cnContourLabel &label, const zyl::Color4 &colour);
