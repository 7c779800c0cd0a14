#pragma once

#include "Shared1/graphics/displayattribute.h"
#include "zylng/geometry/Pt.h"

class EDispAttLine;

// Makes the attribute current on the pen: ends the open batch, sets the
// colour, then the point size, line style or font of its kind. A symbol
// attribute whose symbol is outside 0..11 or whose size is negative is
// repaired in place (symbol 0, size 6). The shown flag is the caller's test.
void dpApplyDisplayAttribute(zyl::displayattribute &attribute);

// Draws the attribute's symbol at the point in the pixel overlay, in its
// colour.
void dpDrawSymbolAtPoint(const zyl::displayattribute &attribute, const Pt3d &point);

// Makes an options page's line attribute current directly: its colour, no
// polygon stipple, then by its kind the point size (1) or the line style (2)
// from its values, or a plain line two pixels wide (4).
void dpApplyLineOptionAttribute(const EDispAttLine &attribute);
