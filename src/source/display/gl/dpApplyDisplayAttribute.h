#pragma once

#include "Shared1/graphics/displayattribute.h"
#include "zylng/geometry/Pt.h"

// Makes the attribute current on the pen: ends the open batch, sets the
// colour, then the point size, line style or font of its kind. A symbol
// attribute whose symbol is outside 0..11 or whose size is negative is
// repaired in place (symbol 0, size 6). The shown flag is the caller's test.
void dpApplyDisplayAttribute(zyl::displayattribute &attribute);

// Draws the attribute's symbol at the point in the pixel overlay, in its
// colour.
void dpDrawSymbolAtPoint(const zyl::displayattribute &attribute, const Pt3d &point);
