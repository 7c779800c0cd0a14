#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/View.h"
#include "source/display/dpFrameImage.h"

namespace {

// Framing's view: the current OpenGL view on the current device.
class dpCurrentGlFramingView final : public dpFramingView {
  public:
    void GetClientSize(int &a_width, int &a_height) const override {
        a_width = a_height = 0;
        if (const zyl::opengl::Device *device = grGetCurrentDevice())
            device->GetClientSize(a_width, a_height, false);
    }
    Pt3d GetCameraDirection() const override {
        double focal[4] = {}, up[4] = {}, direction[4] = {}, width = 0, height = 0;
        vwGetCameraParameters(focal, up, direction, width, height);
        return {direction[0], direction[1], direction[2]};
    }
    void GetViewExtents(Pt3d &a_min, Pt3d &a_max) const override {
        vwGetViewExtents(&a_min.x, &a_min.y, &a_min.z, &a_max.x, &a_max.y, &a_max.z);
    }
    bool GetAutoZMagnification() const override { return vwGetAutoZMagnification(); }
    void SetZMagnification(double a_factor) override { vwSetZMagnification(a_factor); }
    void ZoomToRectangle(const Pt3d &a_min, const Pt3d &a_max, bool a_recordInHistory) override {
        vwFitViewToBox(1, true, a_min.x, a_min.y, a_min.z, a_max.x, a_max.y, a_max.z,
                       a_recordInHistory);
    }
};

dpFramingView *CurrentGlFramingViewOrNone() {
    static dpCurrentGlFramingView view;
    return vwHasCurrentView() ? &view : nullptr;
}

const bool kGlFramingViewInstalled = (dpSetFramingViewSource(&CurrentGlFramingViewOrNone), true);

} // namespace
