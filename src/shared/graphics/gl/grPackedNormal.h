#pragma once

#include "zylng/geometry/Pt.h"

// A unit normal in one integer: the angles of x, y and z to their axes in
// whole degrees (0 to 180), in bits 16-23, 8-15 and 0-7.
int grPackNormal(const Pt3d &normal);
// Defined for the bytes grPackNormal makes.
void grUnpackNormal(int packed, double &x, double &y, double &z);

// glDeleteTextures, nothing for no names.
void grDeleteTextures(int n, const unsigned *names);
