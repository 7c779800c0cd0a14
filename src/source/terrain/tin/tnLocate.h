#pragma once

#include "zylng/geometry/Pt.h"

struct trianglelist;
struct trianglerec;
struct vertexrec;
struct vertexset;

// Locating the triangle and the vertex under a world point (x, y).

// Inside or on the triangle, within the shared XY tolerance.
bool tnIsPointInTriangle(const trianglerec *triangle, double x, double y);
// The first triangle in list order holding the point, or null.
trianglerec *tnFindTriangleLinear(const trianglelist &list, double x, double y, bool &notFound);
// Walks from `current` (null: the head) towards the point across the first
// edge that does not hold it. False only when the step bound ran out.
bool tnWalkToTriangle(const trianglelist &list, trianglerec *&current, double x, double y,
                      bool &notFound);
// The same two searches with every corner placed by the current view
// (vwSetViewBox) and the point in the view plane.
trianglerec *tnFindTriangleProjected(const trianglelist &list, double x, double y, bool &notFound);
bool tnWalkToTriangleProjected(const trianglelist &list, trianglerec *&current, double x, double y,
                               bool &notFound);
// A walk from the start, and a scan of the list when the walk fails.
void tnFindTriangle(const trianglelist &list, trianglerec *&triangle, double x, double y,
                    bool &notFound);
// The nearest boundary edge that the point lies outside of; the outputs stay
// as they were when there is none.
void tnFindNearestBoundaryEdge(const trianglelist &list, double x, double y, trianglerec *&triangle,
                               int &edge);
// A x + B y + C z + D = 0 through the corners, by z or by active value.
void tnComputeTriangleWeights(const trianglerec *triangle, double &a, double &b, double &c,
                              double &d);
void tnComputeTriangleScalarPlane(const trianglerec *triangle, double &a, double &b, double &c,
                                  double &d);
// The corner nearest in plan; ties keep the lower index. None for none.
vertexrec *trNearestCorner(const trianglerec *triangle, double x, double y);
// The nearest corner of the triangle the walk from the list's hint reaches
// (which becomes the hint), else the nearest vertex of all; `nearest` stays
// as it was when there are no vertices.
void tnFindNearestVertex(const vertexset &vertices, trianglelist &list, double x, double y,
                         vertexrec *&nearest);
// The corners' z values span less than the shared z tolerance; so does a
// missing triangle.
bool trIsFlat(const trianglerec *triangle);
// The vertex nearest the window point in the view plane among those within
// 8 pixels of it in x and in y (the earlier of equally near ones); false
// with none.
bool tnPickVertex(const vertexset &vertices, const Pt2i &screen, vertexrec *&vertex);
// The triangle under the mouse pointer: the first triangle of the vertex
// nearest the pointer's world point that holds it, with that point; the
// flag is set when there is none.
void tnPickTriangleAtCursor(const vertexset &vertices, trianglelist &list, trianglerec *&triangle,
                            double &x, double &y, bool &notFound);
// Turns about the corner's vertex to the boundary edge that ends at it (In;
// index of that edge's first corner) or starts at it (Out; its second
// corner). The vertex must lie on the boundary.
void tnTurnToBoundaryEdgeIn(trianglerec *&triangle, int &corner);
void tnTurnToBoundaryEdgeOut(trianglerec *&triangle, int &corner);
// Swaps the shared edge of two neighbours when the quadrilateral is convex;
// 0 when swapped, 1 when not.
int tnSwapDiagonalIfConvex(trianglerec *first, trianglerec *second);
