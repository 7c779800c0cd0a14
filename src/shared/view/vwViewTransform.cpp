#include "shared/view/vwViewTransform.h"

#include "shared/view/vwProjectionKind.h"

#include <cmath>

vwViewTransform &vwCurrentView() {
    static vwViewTransform view;
    return view;
}

double vwGetScaleX() { return vwCurrentView().scaleX; }

double vwGetScaleY() { return vwCurrentView().scaleY; }

double vwGetZMagnification() { return vwCurrentView().zMagnification; }

double vwScreenToWorldX(int pixel) {
    const vwViewTransform &view = vwCurrentView();
    return (pixel / view.deviceScale - view.offsetX) / view.scaleX;
}

double vwScreenToWorldY(int pixel) {
    const vwViewTransform &view = vwCurrentView();
    return (pixel / view.deviceScale - view.offsetY) / view.scaleY;
}

void vwSetViewBox(double &x, double &y, double &z) {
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

Pt2i vwWorldToScreen(const Pt3d &point) {
    const vwViewTransform &view = vwCurrentView();
    double x = point.x, y = point.y, z = point.z;
    vwSetViewBox(x, y, z);
    return Pt2i(static_cast<int>(std::lround((x * view.scaleX + view.offsetX) * view.deviceScale)),
                static_cast<int>(std::lround((y * view.scaleY + view.offsetY) * view.deviceScale)));
}
