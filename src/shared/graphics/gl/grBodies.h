#pragma once

#include "Shared1/fonts/Color4.h"
#include "zylng/geometry/Pt.h"

#include <cstdint>

// Ellipses, rectangles, cylinders and spheres the pen draws with GLU.

// An ellipse w wide and h high in pixels around a world point; in the pixel
// overlay (view mode 1) the sizes are pixels of the overlay.
void grDrawEllipseAt(Pt3d centre, int w, int h, bool filled);
// The outline of a screen ellipse from its bounding box; nothing for a box
// without width.
void grDrawEllipse(int left, int top, int width, int height);
// Filled, in the rectangle; nothing without a current device with a context.
void grFillEllipse(int x, int y, int w, int h);
// Leaves the pen's open batch alone: callers draw it with none open.
void grRectangle(const std::int32_t first[2], const std::int32_t second[2], bool filled);
// Style 1 outline, 2 closed with end disks, any other an open tube. The ends
// must differ and the axis must not point straight down.
void grDrawCylinder(Pt3d a, Pt3d b, int style, double radius, int slices);
// A sphere of 32 slices and 32 stacks; a display list being recorded grows
// by its whole box.
void grDrawSphere(double radius, Pt3d centre, const zyl::Color4 *colour, bool filled, bool specular,
                  double shininess);
