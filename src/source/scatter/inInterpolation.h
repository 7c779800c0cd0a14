#pragma once

#include <memory>

namespace zyl {
class TriSearch;
}
struct trianglelist;
struct trianglerec;
struct vertexrec;
struct vertexset;

// The process-wide interpolation settings that the interpolation routines
// read, and the routines that interpolate a TIN's vertex values.
struct InterpolationSettings {
    // 1 inverse distance weighting, 2 quadratic partials, 3 natural neighbour.
    int method = 1;
    int variant = 0;
    // For inverse distance weighting: 1 gradient plane, 2 quadratic, other
    // values constant.
    int nodalFunction = 0;
    int nearestPoints = 16;
    // 1: only the nearest points take part; otherwise all of them.
    int searchSetting = 0;
    // Off: only locked vertices serve as data points.
    bool allVertices = true;
};
InterpolationSettings &inSettings();

// The value at (x, y) of the plane through the triangle's corners (z).
double inPlaneZ(const trianglerec *triangle, double x, double y);
// The modified Shepard weight ((R - d) / (R d))^2 from R^2 and d^2; 1e10
// when d^2 is below 1e-20, 0 when R^2 is.
double inWeight(double radiusSquared, double distanceSquared);
// The vertices' values (`activeValue`) at (x, y) by inverse distance
// weighting with modified Shepard weights, through the nodal functions
// computed when the set was last prepared (a set not prepared gets none);
// prepare again after its vertices change. `failed` is set for a set
// without data points.
double inInterpolateIdw(double x, double y, vertexset &vertices, const trianglelist &triangles,
                        bool &failed);
// Nodal functions for inInterpolateIdw: gradient planes, gradient planes
// from the quadratics fitted to the nearest points, or quadratics. False
// when the set has no vertices.
bool inComputeNodalGradients(vertexset &vertices, const trianglelist &triangles);
bool inComputePartialsUsingQuadratics(vertexset &vertices, int nearestPoints);
bool inComputeQuadraticsUsingLeastSquares(vertexset &vertices, int nearestPoints);
// The quadratic nodal function at one vertex. Only data points take part in
// the interpolation (locked vertices while the all-vertices flag is off), so
// for any other vertex there is nothing to fit; a new data point brings the
// set's nodal functions up to date.
bool inComputeQuadraticAtPoint(vertexset &vertices, vertexrec *vertex, int nearestPoints);
// A natural-neighbour search over the vertices (values their z) and the
// triangles, with nodal functions of the kind (zyl::NodalFuncType).
std::shared_ptr<zyl::TriSearch>
inNaturalNeighbourSearch(const vertexset &vertices, const trianglelist &triangles, int nodalKind);
// The natural-neighbour value at (x, y) with gradient nodal functions; 0
// with `outside` set when no triangle holds the point.
double inComputeGradientAtPoint(const trianglelist &triangles, const vertexset &vertices, double x,
                                double y, bool &outside);
// Prepares the nodal functions by the settings' method and nodal-function
// kind; false only when a computation failed.
bool PrepareTinInterpolation(vertexset &vertices, const trianglelist &triangles);
