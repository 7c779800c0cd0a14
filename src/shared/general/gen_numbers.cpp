#include "shared/general/gen_numbers.h"

#include "Shared1/num_util/Rounding.h"
#include "Shared1/util/Random15.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kMaxIterations = 1000;
constexpr double kEps = 3e-15;

double Fail(bool *ok, const char *message) {
    std::fputs(message, stdout);
    if (ok)
        *ok = false;
    return kNaN;
}

bool SameSign(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

} // namespace

double gnZBrent(const std::function<double(double)> &f, double x1, double x2, double tol,
                bool *ok) {
    if (ok)
        *ok = true;
    double a = x1, b = x2, c = x2;
    double fa = f(a), fb = f(b);
    if (SameSign(fa, fb) || std::isnan(fa) || std::isnan(fb))
        return Fail(ok, "Root must be bracketed in gnZBrent\n");
    double fc = fb, d = 0, e = 0;
    for (int iteration = 1; iteration <= kMaxIterations; ++iteration) {
        if (SameSign(fb, fc)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 = 2 * kEps * std::fabs(b) + 0.5 * tol;
        const double xm = 0.5 * (c - b);
        if (std::fabs(xm) <= tol1 || fb == 0)
            return b;
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                q = fa / fc;
                const double r = fb / fc;
                p = s * (2 * xm * q * (q - r) - (b - a) * (r - 1));
                q = (q - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            p = std::fabs(p);
            const double min1 = 3 * xm * q - std::fabs(tol1 * q);
            const double min2 = std::fabs(e * q);
            if (2 * p < std::min(min1, min2)) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol1 ? d : std::copysign(tol1, xm);
        fb = f(b);
    }
    return Fail(ok, "Maximum number of iterations exceeded in gnZBrent\n");
}

double gniGammln(double x) {
    static const double kCoefficients[6] = {76.18009172947146,     -86.50532032941677,
                                            24.01409824083091,     -1.231739572450155,
                                            0.1208650973866179e-2, -0.5395239384953e-5};
    double tmp = x + 5.5;
    tmp -= (x + 0.5) * std::log(tmp);
    double ser = 1.000000000190015;
    for (int k = 0; k < 6; ++k)
        ser += kCoefficients[k] / (x + k + 1);
    return -tmp + std::log(2.5066282746310005 * ser / x);
}

void gniGser(double &result, double a, double x, double &gln) {
    gln = gniGammln(a);
    if (x <= 0) {
        if (x < 0)
            std::fputs("x less than 0 in gniGser\n", stdout);
        result = 0;
        return;
    }
    double ap = a;
    double del = 1 / a;
    double sum = del;
    for (int n = 1; n <= kMaxIterations; ++n) {
        ap += 1;
        del *= x / ap;
        sum += del;
        if (std::fabs(del) < std::fabs(sum) * kEps)
            break;
        if (n == kMaxIterations)
            std::fputs("a too large, BRENTITMAX too small in gniGser\n", stdout);
    }
    result = sum * std::exp(-x + a * std::log(x) - gln);
}

void gniGcf(double &result, double a, double x, double &gln) {
    constexpr double kFpMin = 1e-30;
    gln = gniGammln(a);
    double b = x + 1 - a;
    double c = 1 / kFpMin;
    double d = 1 / b;
    double h = d;
    int i = 1;
    for (; i <= kMaxIterations; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < kFpMin)
            d = kFpMin;
        c = b + an / c;
        if (std::fabs(c) < kFpMin)
            c = kFpMin;
        d = 1 / d;
        const double del = d * c;
        h *= del;
        if (std::fabs(del - 1) < kEps)
            break;
    }
    if (i > kMaxIterations)
        std::fputs("a too large, BRENTITMAX too small in gniGcf\n", stdout);
    result = std::exp(-x + a * std::log(x) - gln) * h;
}

double gnGammaP(double a, double x) {
    if (x < 0 || a <= 0)
        std::fputs("Invalid arguments\n", stdout);
    double result = 0, gln = 0;
    if (x < a + 1) {
        gniGser(result, a, x, gln);
        return result;
    }
    gniGcf(result, a, x, gln);
    return 1 - result;
}

double gnNormalProbability(double x1, double x2, double mean, double sd) {
    const auto erfOf = [&](double x) {
        const double z = (x - mean) * (std::sqrt(2.0) / 2) / sd;
        const double p = gnGammaP(0.5, z * z);
        return z < 0 ? -p : p;
    };
    return erfOf(x1) / 2 - erfOf(x2) / 2;
}

double gnNormalZForConfidence(int level) {
    const double target = 1 - (100 - level) * 0.5 / 100 - 0.5;
    return gnZBrent([target](double x) { return target - gnNormalProbability(x, 0, 0, 1); }, 0, 20,
                    1.1920928955078125e-7);
}

double gnRandomNormal(double mean, double sd, double lo, double hi, bool *ok) {
    if (ok)
        *ok = true;
    if (!(lo <= hi) || !(sd >= 0) || std::isnan(mean))
        return Fail(ok, "Invalid bounds in gnRandomNormal\n");
    constexpr int kMaxDraws = 100000;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        double w1, w2, s;
        do {
            w1 = 2.0 * zyl::util::Rand15() / zyl::util::kRand15Max - 1;
            w2 = 2.0 * zyl::util::Rand15() / zyl::util::kRand15Max - 1;
            s = w2 * w2 + w1 * w1;
        } while (s >= 1 || s == 0);
        const double candidate = w2 * std::sqrt(-2 * std::log(s) / s) * sd + mean;
        if (candidate >= lo && candidate <= hi)
            return candidate;
    }
    return Fail(ok, "No value inside the bounds in gnRandomNormal\n");
}

double gnRoundToDecimals(double &value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    value = zyl::RoundToInteger(value * factor) / factor;
    return value;
}

int gnRandNonZero() {
    int value;
    while ((value = zyl::util::Rand15()) == 0) {
    }
    return value;
}

int gnFindDescending(const double *x, const double *table, int n) {
    if (n - 1 <= 0)
        return 0;
    int lo = 0;
    int hi = n - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (*x >= table[mid])
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}
