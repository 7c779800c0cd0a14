#pragma once
// The steps of the crossing-number test of a point against a ring, shared
// by the one-off test (gmPointInPolygon.h) and the prepared ring
// (gmPreparedRing.h) so both answer alike to the last bit.
#include <cmath>
#include <cstdint>

// Coordinate differences of the crossing formula: integer rings subtract in
// 64 bits, so coordinates far apart cannot overflow.
inline double gmRingDifference(double a_b, double a_a) { return a_b - a_a; }
inline double gmRingDifference(std::int32_t a_b, std::int32_t a_a) {
    return static_cast<double>(static_cast<std::int64_t>(a_b) - a_a);
}

// Where a vertex lies against the horizontal line through the point: 1
// above, -1 below, 0 on it within the tolerance. The difference is formed
// once, and its sign is that of the exact difference, so "above" here is
// exactly "v.y > y and not on the line".
inline int gmRingSide(double a_vy, double a_y, double a_tol) {
    const double d = a_vy - a_y;
    return (d > a_tol) - (d < -a_tol);
}

// The edge a -> b of the ring, whose ends are not on one side of the line
// (their sides differ, or both are 0): true when the point lies on it;
// otherwise a crossing of the line flips the parity of its side of the
// point. A vertex on the line counts as not above it, so an edge counts when
// exactly one of its ends is above.
template <class P>
inline bool gmRingEdgeStep(const P &a_a, int a_aSide, const P &a_b, int a_bSide, double a_x,
                           double a_y, double a_tol, bool &a_leftOdd, bool &a_rightOdd) {
    auto count = [&](double a_crossing) {
        if (a_crossing - a_x > 0.0)
            a_rightOdd = !a_rightOdd;
        else
            a_leftOdd = !a_leftOdd;
    };
    const double ax = static_cast<double>(a_a.x), bx = static_cast<double>(a_b.x);
    if (a_aSide == a_bSide)
        return (ax <= a_x && a_x <= bx) || (bx <= a_x && a_x <= ax);
    if (a_aSide == 0) {
        if (std::fabs(ax - a_x) <= a_tol)
            return true;
        if (a_bSide > 0)
            count(ax);
        return false;
    }
    if (a_bSide == 0) {
        if (std::fabs(bx - a_x) <= a_tol)
            return true;
        if (a_aSide > 0)
            count(bx);
        return false;
    }
    const double crossing = ax + gmRingDifference(a_b.x, a_a.x) *
                                     (a_y - static_cast<double>(a_a.y)) /
                                     gmRingDifference(a_b.y, a_a.y);
    if (std::fabs(crossing - a_x) <= a_tol)
        return true;
    count(crossing);
    return false;
}

// The answer from the parities: crossings on both sides of the point agree
// for a point inside or outside.
inline int gmRingAnswer(bool a_leftOdd, bool a_rightOdd) {
    if (a_leftOdd != a_rightOdd)
        return -1;
    return a_leftOdd ? 1 : -1;
}
