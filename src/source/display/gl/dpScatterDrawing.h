#pragma once
// Drawing of a scatter set's points and of their id and value labels, the
// labels in the pixel overlay so that they keep their size beside the
// points at any zoom.
#include "Shared1/fonts/Color4.h"

struct scatterrec;
namespace zyl {
struct displayattribute;
}

// The symbol at every point, its outline two pixels wide; the line width
// is 1 again afterwards.
void dpDrawScatterPoints(int symbol, int size, const zyl::Color4 &colour, const scatterrec &set);
void dpDrawScatterPointIds(const scatterrec &set, zyl::displayattribute &textAttribute);
// The values of the active dataset.
void dpDrawScatterValues(const scatterrec &set, zyl::displayattribute &textAttribute);
