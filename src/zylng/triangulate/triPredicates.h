#pragma once
// Shewchuk's adaptive-precision orientation and in-circle tests: the sign of
// each result is the sign of the exact determinant over the given doubles.
// Points are the addresses of their x and y (x at [0], y at [1]). The
// constants live in the run's TriVars. These files need unfused IEEE double
// arithmetic (the tree's -ffp-contract=off, no -march=native or FMA).
#include "zylng/triangulate/TriVars.h"

#include <cmath>

namespace zyl {

void triPredicateInit(TriVars &a_vars);
double triOrientExact(const double *a_a, const double *a_b, const double *a_c, double a_sum,
                      TriVars &a_vars);
double triInCircleExact(const double *a_a, const double *a_b, const double *a_c, const double *a_d,
                        double a_permanent, TriVars &a_vars);
// h := e + f; returns the length of h (at least 1).
int triSumExpansions(int a_elen, const double *a_e, int a_flen, const double *a_f, double *a_h);
// h := e * b; returns the length of h (at least 1).
int triScaleExpansion(int a_elen, const double *a_e, double a_b, double *a_h,
                      const TriVars &a_vars);

// The fast stages are inline so that the engine's loops take them without a
// call; the rare later stages are not.

// > 0 counter-clockwise, < 0 clockwise, 0 collinear.
inline double triOrient(const double *a_a, const double *a_b, const double *a_c, TriVars &a_vars) {
    const double detleft = (a_a[0] - a_c[0]) * (a_b[1] - a_c[1]);
    const double detright = (a_a[1] - a_c[1]) * (a_b[0] - a_c[0]);
    const double det = detleft - detright;
    double detsum;
    if (detleft > 0.0) {
        if (detright <= 0.0)
            return det;
        detsum = detleft + detright;
    } else if (detleft < 0.0) {
        if (detright >= 0.0)
            return det;
        detsum = -detleft - detright;
    } else {
        return det;
    }
    const double bound = a_vars.orientBoundA * detsum;
    if (det >= bound || -det >= bound)
        return det;
    return triOrientExact(a_a, a_b, a_c, detsum, a_vars);
}

// > 0 when d lies inside the circle through the counter-clockwise a, b, c,
// < 0 outside, 0 on it.
inline double triInCircle(const double *a_a, const double *a_b, const double *a_c,
                          const double *a_d, TriVars &a_vars) {
    const double adx = a_a[0] - a_d[0];
    const double bdx = a_b[0] - a_d[0];
    const double cdx = a_c[0] - a_d[0];
    const double ady = a_a[1] - a_d[1];
    const double bdy = a_b[1] - a_d[1];
    const double cdy = a_c[1] - a_d[1];

    const double bdxcdy = bdx * cdy;
    const double cdxbdy = cdx * bdy;
    const double alift = adx * adx + ady * ady;
    const double cdxady = cdx * ady;
    const double adxcdy = adx * cdy;
    const double blift = bdx * bdx + bdy * bdy;
    const double adxbdy = adx * bdy;
    const double bdxady = bdx * ady;
    const double clift = cdx * cdx + cdy * cdy;

    const double det =
        alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift +
                             (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                             (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
    const double bound = a_vars.circleBoundA * permanent;
    if (det > bound || -det > bound)
        return det;
    return triInCircleExact(a_a, a_b, a_c, a_d, permanent, a_vars);
}

} // namespace zyl
