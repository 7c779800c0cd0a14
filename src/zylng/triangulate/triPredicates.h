#pragma once
// Shewchuk's adaptive-precision orientation and in-circle tests: the sign of
// each result is the sign of the exact determinant over the given doubles.
// Points are the addresses of their x and y (x at [0], y at [1]). The
// constants live in the run's TriVars. These files need unfused IEEE double
// arithmetic (the tree's -ffp-contract=off, no -march=native or FMA).
#include "zylng/triangulate/TriVars.h"

namespace zyl {

void triPredicateInit(TriVars &a_vars);
// > 0 counter-clockwise, < 0 clockwise, 0 collinear.
double triOrient(const double *a_a, const double *a_b, const double *a_c, TriVars &a_vars);
// > 0 when d lies inside the circle through the counter-clockwise a, b, c,
// < 0 outside, 0 on it.
double triInCircle(const double *a_a, const double *a_b, const double *a_c, const double *a_d,
                   TriVars &a_vars);
double triOrientExact(const double *a_a, const double *a_b, const double *a_c, double a_sum,
                      TriVars &a_vars);
double triInCircleExact(const double *a_a, const double *a_b, const double *a_c, const double *a_d,
                        double a_permanent, TriVars &a_vars);
// h := e + f; returns the length of h (at least 1).
int triSumExpansions(int a_elen, const double *a_e, int a_flen, const double *a_f, double *a_h);
// h := e * b; returns the length of h (at least 1).
int triScaleExpansion(int a_elen, const double *a_e, double a_b, double *a_h,
                      const TriVars &a_vars);

} // namespace zyl
