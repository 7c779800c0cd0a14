#include "zylng/interpolate/InterpCt.h"

#include "zylng/interpolate/NodalFunc.h"

namespace zyl {
namespace {

constexpr double kSqrt3 = 1.7320508075688876;
constexpr double kTwoBySqrt3 = 1.1547005383792446;
constexpr double kInvSqrt3 = 0.5773502691896292;
constexpr double kInvTwoSqrt3 = 0.28867513459481114;

// The reference triangle: equilateral, side 2, centred at the origin.
constexpr double kRefU[3] = {0.0, -1.0, 1.0};
constexpr double kRefV[3] = {kTwoBySqrt3, -kInvSqrt3, -kInvSqrt3};

// Barycentric coordinates of (u, v) in the triangle (a, b, origin).
void Barycentric(double a_u, double a_v, int a_a, int a_b, double &a_la, double &a_lb,
                 double &a_lc) {
    const double det = kRefU[a_a] * kRefV[a_b] - kRefU[a_b] * kRefV[a_a];
    a_la = (a_u * kRefV[a_b] - kRefU[a_b] * a_v) / det;
    a_lb = (kRefU[a_a] * a_v - a_u * kRefV[a_a]) / det;
    a_lc = 1.0 - a_la - a_lb;
}

} // namespace

InterpCt::InterpCt(const std::vector<Pt3d> *a_pts, std::shared_ptr<NodalFunc> a_nodalFunc)
    : m_pts(a_pts), m_nodalFunc(std::move(a_nodalFunc)) {}

bool InterpCt::SetTriangle(int a_idx1, int a_idx2, int a_idx3) {
    if (a_idx1 < 0 || a_idx2 < 0 || a_idx3 < 0)
        return false;
    // The element does not depend on which corner is called which.
    const int idxs[3] = {a_idx1, a_idx3, a_idx2};
    for (int k = 0; k < 3; ++k)
        m_corners[k] = (*m_pts)[idxs[k]];
    const double x0 = m_corners[0].x, y0 = m_corners[0].y;
    const double x1 = m_corners[1].x, y1 = m_corners[1].y;
    const double x2 = m_corners[2].x, y2 = m_corners[2].y;
    m_area2 = x1 * y2 - x1 * y0 - x0 * y2 - x2 * y1 + x2 * y0 + x0 * y1;
    const double d = m_area2;
    m_map[0][0] = (2 * y0 - y1 - y2) / d;
    m_map[0][1] = (x1 - 2 * x0 + x2) / d;
    m_map[0][2] = ((y1 + y2) * x0 - (x1 + x2) * y0) / d;
    m_map[1][0] = -kSqrt3 * (y2 - y1) / d;
    m_map[1][1] = kSqrt3 * (x2 - x1) / d;
    m_map[1][2] = kSqrt3 * ((y2 - y1) * x0 - (x2 - x1) * y0) / d + kTwoBySqrt3;

    // Gradients with respect to the reference coordinates.
    double du[3], dv[3];
    const Pt3d alongU = (m_corners[2] - m_corners[1]) / 2.0;
    const Pt3d alongV(2 * x0 - x1 - x2, 2 * y0 - y1 - y2, 0);
    for (int k = 0; k < 3; ++k) {
        m_gradients[k] = Pt3d();
        if (m_nodalFunc)
            m_nodalFunc->GetPtGradient(idxs[k], m_gradients[k]);
        const Pt3d &g = m_gradients[k];
        du[k] = g.x * alongU.x + g.y * alongU.y;
        dv[k] = (g.x * alongV.x + g.y * alongV.y) * kInvTwoSqrt3;
    }

    // Control points next to the corners follow from the corner gradients.
    const auto step = [&](int a_from, double a_toU, double a_toV) {
        return m_corners[a_from].z +
               (du[a_from] * (a_toU - kRefU[a_from]) + dv[a_from] * (a_toV - kRefV[a_from])) / 3.0;
    };
    for (int k = 0; k < 3; ++k) {
        const int next = (k + 1) % 3, prev = (k + 2) % 3;
        m_vertex[k] = m_corners[k].z;
        m_toNext[k] = step(k, kRefU[next], kRefV[next]);
        m_toPrev[k] = step(k, kRefU[prev], kRefV[prev]);
        m_toCenter[k] = step(k, 0.0, 0.0);
    }
    // The middle point of each outer edge's subtriangle: the derivative
    // across the edge at its midpoint, along the outward normal, is the mean
    // of the corners' derivatives in that direction.
    for (int k = 0; k < 3; ++k) {
        const int a = k, b = (k + 1) % 3;
        const double mu = (kRefU[a] + kRefU[b]) / 2, mv = (kRefV[a] + kRefV[b]) / 2;
        // The outward normal of the equilateral triangle points from the
        // centroid through the midpoint; as barycentric direction in (a, b, C).
        double la, lb, lc;
        Barycentric(mu, mv, a, b, la, lb, lc);
        lc -= 1.0;
        const double target = (du[a] * mu + dv[a] * mv + du[b] * mu + dv[b] * mv) / 2;
        // target = 3 [ (la z_a + lb n_a + lc c_a) / 4
        //            + (la n_a + lb n_b + lc e) / 2
        //            + (la n_b + lb z_b + lc c_b) / 4 ]
        const double known = (la * m_vertex[a] + lb * m_toNext[a] + lc * m_toCenter[a]) / 4 +
                             (la * m_toNext[a] + lb * m_toPrev[b]) / 2 +
                             (la * m_toPrev[b] + lb * m_vertex[b] + lc * m_toCenter[b]) / 4;
        m_edge[k] = (target / 3 - known) * 2 / lc;
    }
    // C1 across the inner edges, with the centroid as split point.
    for (int k = 0; k < 3; ++k)
        m_inner[k] = (m_edge[k] + m_edge[(k + 2) % 3] + m_toCenter[k]) / 3;
    m_center = (m_inner[0] + m_inner[1] + m_inner[2]) / 3;
    return true;
}

double InterpCt::ValueAtPt(const Pt3d &a_pt) const {
    const double u = m_map[0][0] * a_pt.x + m_map[0][1] * a_pt.y + m_map[0][2];
    const double v = m_map[1][0] * a_pt.x + m_map[1][1] * a_pt.y + m_map[1][2];
    // Subtriangles by their first corner: 0 (P0, P1), 1 (P1, P2), 2 (P2, P0).
    int k;
    if (u > 0)
        k = v > -u * kInvSqrt3 ? 2 : 1;
    else
        k = v > u * kInvSqrt3 ? 0 : 1;
    const int a = k, b = (k + 1) % 3;
    double s, t, r;
    Barycentric(u, v, a, b, s, t, r);
    return m_vertex[a] * s * s * s + m_vertex[b] * t * t * t + m_center * r * r * r +
           3 * (m_toNext[a] * s * s * t + m_toPrev[b] * s * t * t + m_toCenter[a] * s * s * r +
                m_toCenter[b] * t * t * r + m_inner[a] * s * r * r + m_inner[b] * t * r * r) +
           6 * m_edge[k] * s * t * r;
}

} // namespace zyl
