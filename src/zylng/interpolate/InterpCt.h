#pragma once
// The reduced Clough-Tocher element: a C1 piecewise cubic over one triangle,
// split at its centroid, from the corner values and gradients.
#include "zylng/geometry/Pt.h"

#include <memory>
#include <vector>

namespace zyl {

class NodalFunc;

class InterpCt {
  public:
    // Corner gradients come from the gradient-plane nodal functions; without
    // them every gradient is zero.
    InterpCt(const std::vector<Pt3d> *a_pts, std::shared_ptr<NodalFunc> a_nodalFunc);

    // False, nothing loaded, when an index is negative.
    bool SetTriangle(int a_idx1, int a_idx2, int a_idx3);
    // The patch's value at a point inside the loaded triangle.
    double ValueAtPt(const Pt3d &a_pt) const;

  private:
    const std::vector<Pt3d> *m_pts;
    std::shared_ptr<NodalFunc> m_nodalFunc;
    Pt3d m_corners[3];
    Pt3d m_gradients[3];
    double m_area2 = 0.0;
    // (u, v) = rows of (coefficient of x, coefficient of y, constant).
    double m_map[2][3] = {};
    // Bezier control points of the three cubics, subtriangle k having the
    // corners k and (k + 1) % 3 and the centroid.
    double m_vertex[3] = {};
    double m_toNext[3] = {};   // from corner k a third towards corner k + 1
    double m_toPrev[3] = {};   // from corner k a third towards corner k - 1
    double m_toCenter[3] = {}; // from corner k a third towards the centroid
    double m_inner[3] = {};    // two thirds from corner k towards the centroid
    double m_edge[3] = {};     // the middle point of subtriangle k
    double m_center = 0.0;
};

} // namespace zyl
