#pragma once

#include "zylng/geometry/Pt.h"

// The current view's scales, offsets, z magnification and rotation, and the
// conversions between window pixels and view-plane coordinates that follow
// from them, for code below the drawing layer. The view keeps them up to
// date; until it does, they describe a plan view of one pixel per unit.
struct vwViewTransform {
    // Pixels per world unit; negative where the window's axis runs against
    // the world's.
    double scaleX = 1;
    double scaleY = 1;
    double offsetX = 0;
    double offsetY = 0;
    // Device pixels per window pixel.
    double deviceScale = 1;
    double zMagnification = 1;
    // Applied to (x, y, z) unless the view is a plan view.
    double rotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The mouse pointer in window pixels, as the window last saw it.
    Pt2i cursor;
};

vwViewTransform &vwCurrentView();

double vwGetScaleX();
double vwGetScaleY();
double vwGetZMagnification();
// A window pixel coordinate as view-plane x or y.
double vwScreenToWorldX(int pixel);
double vwScreenToWorldY(int pixel);
// Transforms the world point in place into view coordinates: z magnified
// and, unless the view is a plan view, rotated.
void vwSetViewBox(double &x, double &y, double &z);
// The window pixel of a world point, rounded to the nearest.
Pt2i vwWorldToScreen(const Pt3d &point);
