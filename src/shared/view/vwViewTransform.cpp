#include "shared/view/vwViewTransform.h"

#include "shared/view/vwProjectionKind.h"

namespace {

vwViewServicesSource &ViewServicesSource() {
    static vwViewServicesSource source = nullptr;
    return source;
}

} // namespace

vwViewTransform &vwCurrentView() {
    static vwViewTransform view;
    return view;
}

void vwSetViewServicesSource(vwViewServicesSource a_source) { ViewServicesSource() = a_source; }

const vwViewServices *vwCurrentViewServices() {
    return ViewServicesSource() ? ViewServicesSource()() : nullptr;
}

double vwGetScaleX() {
    const vwViewServices *services = vwCurrentViewServices();
    return services ? services->ScaleX() : vwCurrentView().scaleX;
}

double vwGetScaleY() {
    const vwViewServices *services = vwCurrentViewServices();
    return services ? services->ScaleY() : vwCurrentView().scaleY;
}

double vwGetZMagnification() {
    const vwViewServices *services = vwCurrentViewServices();
    return services ? services->ZMagnification() : vwCurrentView().zMagnification;
}

double vwScreenToWorldX(double pixel) {
    if (const vwViewServices *services = vwCurrentViewServices())
        return services->ScreenToWorldX(pixel);
    const vwViewTransform &view = vwCurrentView();
    return (pixel / view.deviceScale - view.offsetX) / view.scaleX;
}

double vwScreenToWorldY(double pixel) {
    if (const vwViewServices *services = vwCurrentViewServices())
        return services->ScreenToWorldY(pixel);
    const vwViewTransform &view = vwCurrentView();
    return (pixel / view.deviceScale - view.offsetY) / view.scaleY;
}

void vwSetViewBox(double &x, double &y, double &z) {
    if (const vwViewServices *services = vwCurrentViewServices()) {
        services->ToViewCoordinates(x, y, z);
        return;
    }
    const vwViewTransform &view = vwCurrentView();
    z *= view.zMagnification;
    if (vwGetProjectionKind() == vwPlanViewKind)
        return;
    const double in[3] = {x, y, z};
    double out[3];
    for (int row = 0; row < 3; ++row)
        out[row] = view.rotation[row][0] * in[0] + view.rotation[row][1] * in[1] +
                   view.rotation[row][2] * in[2];
    x = out[0];
    y = out[1];
    z = out[2];
}

void vwWorldToScreen(const Pt3d &point, double &sx, double &sy) {
    if (const vwViewServices *services = vwCurrentViewServices()) {
        services->WorldToScreen(point, sx, sy);
        return;
    }
    const vwViewTransform &view = vwCurrentView();
    double x = point.x, y = point.y, z = point.z;
    vwSetViewBox(x, y, z);
    sx = (x * view.scaleX + view.offsetX) * view.deviceScale;
    sy = (y * view.scaleY + view.offsetY) * view.deviceScale;
}
