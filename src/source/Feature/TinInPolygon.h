#pragma once

#include <functional>

struct fpolyrec;
struct tinrecord;

// A new TIN inside the polygon, its arcs and points forced in and z values
// interpolated from the background surface; the coverage tools install it
// (none: no TIN is made, and the answer is null).
tinrecord *tnCreateTinInPolygon(fpolyrec &polygon);
std::function<tinrecord *(fpolyrec &)> &tnCreateTinInPolygonHook();
