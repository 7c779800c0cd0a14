#pragma once
// The texts and pixel places of a scatter point's id and value labels.
#include "zylng/geometry/Pt.h"

#include <string>

// "%1d" of the id and "%.4g" of the value.
std::string dpScatterIdText(int id);
std::string dpScatterValueText(double value);
// Beside the point's pixel: 8 pixels right, the id one font descent above
// its row and the value one text height below (pixel y grows down).
Pt2d dpScatterIdOrigin(const Pt2i &pixel, double descent);
Pt2d dpScatterValueOrigin(const Pt2i &pixel, double textHeight);
