#include "source/scatter/inInterpolation.h"

#include "Shared1/geometry/gmPointLinePlane.h"
#include "source/terrain/tin/trianglelist.h"
#include "source/terrain/tin/vertexset.h"
#include "zylng/interpolate/InterpIdw.h"
#include "zylng/interpolate/NodalFunc.h"
#include "zylng/interpolate/TriSearch.h"

#include <cmath>
#include <map>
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
    // The nodal functions last fitted, and to how many nearest points.
    bool fitted = false;
    zyl::NodalFuncType nodalType = zyl::GradientPlane;
    int nearestPoints = 0;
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
    source.fitted = true;
    source.nodalType = type;
    source.nearestPoints = nearestPoints;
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

bool inComputeQuadraticAtPoint(vertexset &vertices, vertexrec *vertex, int nearestPoints) {
    if (!vertex || (!inSettings().allVertices && !vertex->locked))
        return true;
    const IdwSource &source = inIdwSource();
    if (source.vertices == &vertices && source.fitted)
        return inFitNodalFunctions(vertices, source.nodalType, source.nearestPoints);
    return inFitNodalFunctions(vertices, zyl::Quadratic, nearestPoints);
}

std::shared_ptr<zyl::TriSearch>
inNaturalNeighbourSearch(const vertexset &vertices, const trianglelist &triangles, int nodalKind) {
    // The search takes its triangles counter-clockwise.
    auto points = std::make_shared<std::vector<Pt3d>>();
    std::map<const vertexrec *, int> index;
    for (const vertexrec *vertex = vertices.head; vertex; vertex = vertex->next) {
        index[vertex] = static_cast<int>(points->size());
        points->emplace_back(vertex->x, vertex->y, vertex->z);
    }
    auto corners = std::make_shared<std::vector<int>>();
    for (const trianglerec *triangle = triangles.head; triangle; triangle = triangle->next)
        for (const vertexrec *corner : {triangle->corner0, triangle->corner2, triangle->corner1})
            corners->push_back(index.at(corner));
    auto search = zyl::TriSearch::New();
    search->SetPtsAndTris(points, corners);
    search->SetExtrapValue(0);
    search->SetNatNeigh(true, nodalKind, false, 0, false, nullptr);
    return search;
}

double inComputeGradientAtPoint(const trianglelist &triangles, const vertexset &vertices, double x,
                                double y, bool &outside) {
    const auto search = inNaturalNeighbourSearch(vertices, triangles, zyl::GradientPlane);
    outside = search->TriContainingPt(Pt3d(x, y, 0)) < 0;
    return outside ? 0 : search->InterpToPt(Pt3d(x, y, 0));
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
