#include "source/scatter/inInterpolation.h"

#include "Shared1/geometry/gmPointLinePlane.h"
#include "source/terrain/tin/trianglelist.h"
#include "source/terrain/tin/vertexset.h"
#include "zylng/interpolate/InterpIdw.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The interpolator of the vertex set last prepared or interpolated from,
// with the values it was built on.
struct IdwSource {
    const vertexset *vertices = nullptr;
    std::vector<Pt3d> points;
    std::vector<float> values;
    std::shared_ptr<zyl::InterpIdw> idw;
};

IdwSource &inIdwSource() {
    static IdwSource source;
    return source;
}

// A fresh interpolator over the set's data points, without nodal functions.
IdwSource &inBuildIdw(vertexset &vertices) {
    IdwSource &source = inIdwSource();
    source = {};
    source.vertices = &vertices;
    for (const vertexrec *v = vertices.head; v; v = v->next) {
        if (!inSettings().allVertices && !v->locked)
            continue;
        source.points.emplace_back(v->x, v->y, 0);
        source.values.push_back(static_cast<float>(v->activeValue));
    }
    if (source.points.empty())
        return source;
    source.idw = zyl::InterpIdw::New();
    source.idw->SetPts(source.points.data(), source.points.size(), true);
    source.idw->SetScalars(source.values.data(), source.values.size());
    source.idw->SetModifiedShepardWeights(true);
    const bool local = inSettings().searchSetting == 1;
    source.idw->SetSearchOpts(local ? inSettings().nearestPoints : -1, false);
    return source;
}

bool inFitNodalFunctions(vertexset &vertices, zyl::NodalFuncType type, int nearestPoints) {
    IdwSource &source = inBuildIdw(vertices);
    if (!source.idw)
        return false;
    source.idw->SetNodalFunction(type, nearestPoints, false, nullptr);
    return true;
}

} // namespace

InterpolationSettings &inSettings() {
    static InterpolationSettings settings;
    return settings;
}

double inPlaneZ(const trianglerec *triangle, double x, double y) {
    const vertexrec *c[3] = {triangle->corner0, triangle->corner1, triangle->corner2};
    double a = 0, b = 0, cc = 0, d = 0;
    gmPlaneFromPoints(Pt3d(c[0]->x, c[0]->y, c[0]->z), Pt3d(c[1]->x, c[1]->y, c[1]->z),
                      Pt3d(c[2]->x, c[2]->y, c[2]->z), a, b, cc, d);
    return gmPlaneZAtXY(x, y, a, b, cc, d);
}

double inWeight(double radiusSquared, double distanceSquared) {
    if (distanceSquared < 1e-20)
        return 1e10;
    if (radiusSquared < 1e-20)
        return 0;
    const double r = std::sqrt(radiusSquared), d = std::sqrt(distanceSquared);
    const double w = (r - d) / (r * d);
    return w * w;
}

double inInterpolateIdw(double x, double y, vertexset &vertices, const trianglelist &,
                        bool &failed) {
    IdwSource &source = inIdwSource().vertices == &vertices ? inIdwSource() : inBuildIdw(vertices);
    failed = !source.idw;
    if (failed)
        return 0;
    return source.idw->InterpToPt(Pt3d(x, y, 0));
}

bool inComputeNodalGradients(vertexset &vertices, const trianglelist &) {
    return inFitNodalFunctions(vertices, zyl::GradientPlane, 0);
}

bool inComputePartialsUsingQuadratics(vertexset &vertices, int nearestPoints) {
    return inFitNodalFunctions(vertices, zyl::GradientPlane, nearestPoints);
}

bool inComputeQuadraticsUsingLeastSquares(vertexset &vertices, int nearestPoints) {
    return inFitNodalFunctions(vertices, zyl::Quadratic, nearestPoints);
}

bool PrepareTinInterpolation(vertexset &vertices, const trianglelist &triangles) {
    const InterpolationSettings &settings = inSettings();
    switch (settings.method) {
    case 1:
        if (settings.nodalFunction == 1)
            return vertices.count < 5
                       ? inComputeNodalGradients(vertices, triangles)
                       : inComputePartialsUsingQuadratics(vertices, settings.nearestPoints);
        if (settings.nodalFunction == 2)
            return inComputeQuadraticsUsingLeastSquares(vertices, settings.nearestPoints);
        inBuildIdw(vertices);
        return true;
    case 2:
        return inComputePartialsUsingQuadratics(vertices, 1);
    default:
        return true;
    }
}
