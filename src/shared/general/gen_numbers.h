#pragma once

#include <functional>

// Numerical routines of the statistics and stochastic parts. Trouble is
// written as a line to the standard output; a routine that cannot give an
// answer says so through its optional `ok` flag and returns NaN.

// Brent's root finder on [x1, x2]. Fails (NaN, *ok false) when f(x1) and
// f(x2) have the same sign or when 1000 iterations do not converge.
double gnZBrent(const std::function<double(double)> &f, double x1, double x2, double tol,
                bool *ok = nullptr);

// ln Γ(x) for x > 0.
double gniGammln(double x);
// P(a, x) by its series; Q(a, x) by its continued fraction. Both set gln to
// ln Γ(a). A series that does not converge in 1000 terms gives its last sum.
void gniGser(double &result, double a, double x, double &gln);
void gniGcf(double &result, double a, double x, double &gln);
// The regularized incomplete gamma function P(a, x).
double gnGammaP(double a, double x);

// Φ(x1) − Φ(x2) for the normal distribution with that mean and deviation.
double gnNormalProbability(double x1, double x2, double mean, double sd);
// z with Φ(z) − Φ(−z) = level / 100 (1.95996 for 95).
double gnNormalZForConfidence(int level);

// A normal random number inside [lo, hi], from the program's generator.
// Fails (NaN, *ok false) for bounds that hold no value (lo > hi, NaN) or a
// negative deviation, and when 100000 draws find nothing inside the bounds.
double gnRandomNormal(double mean, double sd, double lo, double hi, bool *ok = nullptr);

// Rounds to n decimals, halves away from zero; stores and returns it.
double gnRoundToDecimals(double &value, int decimals);

// A number of the program's generator from 1 to 32767.
int gnRandNonZero();

// The first index among 0 to n − 2 of a descending table whose entry is at
// most *x, or n − 1 when there is none; 0 for n ≤ 1.
int gnFindDescending(const double *x, const double *table, int n);
