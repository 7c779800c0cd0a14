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

// The state the view queries answer from while no drawing view is current
// (headless runs and tests set it).
vwViewTransform &vwCurrentView();

// The drawing layer's current view, answering the queries below in its place.
class vwViewServices {
  public:
    virtual ~vwViewServices() = default;
    virtual double ScaleX() const = 0;
    virtual double ScaleY() const = 0;
    virtual double ZMagnification() const = 0;
    virtual double ScreenToWorldX(double pixel) const = 0;
    virtual double ScreenToWorldY(double pixel) const = 0;
    virtual void ToViewCoordinates(double &x, double &y, double &z) const = 0;
    virtual void WorldToScreen(const Pt3d &point, double &sx, double &sy) const = 0;
    virtual int ProjectionKind() const = 0;
};

// Gives the current drawing view's services, or null while there is none.
using vwViewServicesSource = const vwViewServices *(*)();
// Null removes the installed source.
void vwSetViewServicesSource(vwViewServicesSource a_source);
// The installed source's answer, or null.
const vwViewServices *vwCurrentViewServices();

double vwGetScaleX();
double vwGetScaleY();
double vwGetZMagnification();
// A window pixel coordinate as view-plane x or y.
double vwScreenToWorldX(double pixel);
double vwScreenToWorldY(double pixel);
// Transforms the world point in place into view coordinates: z magnified
// and, unless the view is a plan view, rotated.
void vwSetViewBox(double &x, double &y, double &z);
// The window coordinates of a world point.
void vwWorldToScreen(const Pt3d &point, double &sx, double &sy);
