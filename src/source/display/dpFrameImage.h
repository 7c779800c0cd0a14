#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>

// What framing asks of the graphics window's current view; the drawing layer
// installs it. Without one, framing computes the extents and the view box and
// zooms nothing.
class dpFramingView {
  public:
    virtual ~dpFramingView() = default;
    // The drawing area in pixels.
    virtual void GetClientSize(int &a_width, int &a_height) const = 0;
    virtual Pt3d GetCameraDirection() const = 0;
    // The world box the view shows now.
    virtual void GetViewExtents(Pt3d &a_min, Pt3d &a_max) const = 0;
    virtual bool GetAutoZMagnification() const = 0;
    virtual void SetZMagnification(double a_factor) = 0;
    virtual void ZoomToRectangle(const Pt3d &a_min, const Pt3d &a_max, bool a_recordInHistory) = 0;
};
using dpFramingViewSource = dpFramingView *(*)();
void dpSetFramingViewSource(dpFramingViewSource a_source);

// True when the current view's camera direction is not the zero vector.
bool dpIsViewSet();

// Fits the view to the displayed data with a tenth of each span as margin.
// Without reframe an already set view keeps its x and y extents and takes
// the new z range; record puts the old view in the view history.
void dpFrameImage(bool a_skipLinkedMap, bool a_reframe, bool a_recordView);
// Replaces the framing while set: tests watch the calls through it.
std::function<void(int, int, int)> &dpFrameImageHook();
