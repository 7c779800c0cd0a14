#include "zylng/triangulate/triPredicates.h"

// Every operation here relies on IEEE double rounding of each single
// operation: no contraction into fused multiply-adds (-ffp-contract=off is
// set for the whole tree) and no excess precision.

namespace zyl {

namespace {

inline void tpFastTwoSum(double a_a, double a_b, double &a_x, double &a_y) {
    a_x = a_a + a_b;
    const double bvirt = a_x - a_a;
    a_y = a_b - bvirt;
}

inline void tpTwoSum(double a_a, double a_b, double &a_x, double &a_y) {
    a_x = a_a + a_b;
    const double bvirt = a_x - a_a;
    const double avirt = a_x - bvirt;
    const double bround = a_b - bvirt;
    const double around = a_a - avirt;
    a_y = around + bround;
}

inline double tpTwoDiffTail(double a_a, double a_b, double a_x) {
    const double bvirt = a_a - a_x;
    const double avirt = a_x + bvirt;
    const double bround = bvirt - a_b;
    const double around = a_a - avirt;
    return around + bround;
}

inline void tpTwoDiff(double a_a, double a_b, double &a_x, double &a_y) {
    a_x = a_a - a_b;
    a_y = tpTwoDiffTail(a_a, a_b, a_x);
}

inline void tpSplit(double a_a, double a_splitter, double &a_hi, double &a_lo) {
    const double c = a_splitter * a_a;
    const double abig = c - a_a;
    a_hi = c - abig;
    a_lo = a_a - a_hi;
}

inline void tpTwoProduct(double a_a, double a_b, double a_splitter, double &a_x, double &a_y) {
    a_x = a_a * a_b;
    double ahi, alo, bhi, blo;
    tpSplit(a_a, a_splitter, ahi, alo);
    tpSplit(a_b, a_splitter, bhi, blo);
    const double err1 = a_x - ahi * bhi;
    const double err2 = err1 - alo * bhi;
    const double err3 = err2 - ahi * blo;
    a_y = alo * blo - err3;
}

inline void tpTwoProductPresplit(double a_a, double a_b, double a_bhi, double a_blo,
                                 double a_splitter, double &a_x, double &a_y) {
    a_x = a_a * a_b;
    double ahi, alo;
    tpSplit(a_a, a_splitter, ahi, alo);
    const double err1 = a_x - ahi * a_bhi;
    const double err2 = err1 - alo * a_bhi;
    const double err3 = err2 - ahi * a_blo;
    a_y = alo * a_blo - err3;
}

// (a1 + a0) - (b1 + b0) as four components x[0] (smallest) to x[3].
inline void tpTwoTwoDiff(double a_a1, double a_a0, double a_b1, double a_b0, double *a_x) {
    double i, j, zero;
    // Two_One_Diff(a1, a0, b0, j, zero, x0)
    tpTwoDiff(a_a0, a_b0, i, a_x[0]);
    tpTwoSum(a_a1, i, j, zero);
    // Two_One_Diff(j, zero, b1, x3, x2, x1)
    tpTwoDiff(zero, a_b1, i, a_x[1]);
    tpTwoSum(j, i, a_x[3], a_x[2]);
}

inline double tpEstimate(int a_len, const double *a_e) {
    double q = a_e[0];
    for (int i = 1; i < a_len; ++i)
        q += a_e[i];
    return q;
}

inline double tpAbs(double a_a) { return a_a >= 0.0 ? a_a : -a_a; }

// The exact determinant of the lifted 4 x 4 matrix over the raw
// coordinates: the last stage of the in-circle test.
double tpInCircleFromCoordinates(const double *a_pa, const double *a_pb, const double *a_pc,
                                 const double *a_pd, const TriVars &a_vars) {
    const double s = a_vars.splitter;
    double ab[4], bc[4], cd[4], da[4], ac[4], bd[4];
    double x1, x0, y1, y0;
    tpTwoProduct(a_pa[0], a_pb[1], s, x1, x0);
    tpTwoProduct(a_pb[0], a_pa[1], s, y1, y0);
    tpTwoTwoDiff(x1, x0, y1, y0, ab);
    tpTwoProduct(a_pb[0], a_pc[1], s, x1, x0);
    tpTwoProduct(a_pc[0], a_pb[1], s, y1, y0);
    tpTwoTwoDiff(x1, x0, y1, y0, bc);
    tpTwoProduct(a_pc[0], a_pd[1], s, x1, x0);
    tpTwoProduct(a_pd[0], a_pc[1], s, y1, y0);
    tpTwoTwoDiff(x1, x0, y1, y0, cd);
    tpTwoProduct(a_pd[0], a_pa[1], s, x1, x0);
    tpTwoProduct(a_pa[0], a_pd[1], s, y1, y0);
    tpTwoTwoDiff(x1, x0, y1, y0, da);
    tpTwoProduct(a_pa[0], a_pc[1], s, x1, x0);
    tpTwoProduct(a_pc[0], a_pa[1], s, y1, y0);
    tpTwoTwoDiff(x1, x0, y1, y0, ac);
    tpTwoProduct(a_pb[0], a_pd[1], s, x1, x0);
    tpTwoProduct(a_pd[0], a_pb[1], s, y1, y0);
    tpTwoTwoDiff(x1, x0, y1, y0, bd);

    double temp8[8], cda[12], dab[12], abc[12], bcd[12];
    int templen = triSumExpansions(4, cd, 4, da, temp8);
    const int cdalen = triSumExpansions(templen, temp8, 4, ac, cda);
    templen = triSumExpansions(4, da, 4, ab, temp8);
    const int dablen = triSumExpansions(templen, temp8, 4, bd, dab);
    for (int i = 0; i < 4; ++i) {
        bd[i] = -bd[i];
        ac[i] = -ac[i];
    }
    templen = triSumExpansions(4, ab, 4, bc, temp8);
    const int abclen = triSumExpansions(templen, temp8, 4, ac, abc);
    templen = triSumExpansions(4, bc, 4, cd, temp8);
    const int bcdlen = triSumExpansions(templen, temp8, 4, bd, bcd);

    double det24x[24], det24y[24], det48x[48], det48y[48];
    double adet[96], bdet[96], cdet[96], ddet[96];
    auto lifted = [&](int a_len, const double *a_e, const double *a_p, double a_sign,
                      double *a_out) {
        const int xlen = triScaleExpansion(a_len, a_e, a_p[0], det24x, a_vars);
        const int xxlen = triScaleExpansion(xlen, det24x, a_sign * a_p[0], det48x, a_vars);
        const int ylen = triScaleExpansion(a_len, a_e, a_p[1], det24y, a_vars);
        const int yylen = triScaleExpansion(ylen, det24y, a_sign * a_p[1], det48y, a_vars);
        return triSumExpansions(xxlen, det48x, yylen, det48y, a_out);
    };
    const int alen = lifted(bcdlen, bcd, a_pa, 1.0, adet);
    const int blen = lifted(cdalen, cda, a_pb, -1.0, bdet);
    const int clen = lifted(dablen, dab, a_pc, 1.0, cdet);
    const int dlen = lifted(abclen, abc, a_pd, -1.0, ddet);

    double abdet[192], cddet[192], deter[384];
    const int ablen = triSumExpansions(alen, adet, blen, bdet, abdet);
    const int cdlen = triSumExpansions(clen, cdet, dlen, ddet, cddet);
    const int deterlen = triSumExpansions(ablen, abdet, cdlen, cddet, deter);
    return deter[deterlen - 1];
}

} // namespace

void triPredicateInit(TriVars &a_vars) {
    double half = 0.5;
    double check = 1.0, lastcheck;
    bool everyOther = true;
    double epsilon = 1.0;
    double splitter = 1.0;
    do {
        lastcheck = check;
        epsilon *= half;
        if (everyOther)
            splitter *= 2.0;
        everyOther = !everyOther;
        check = 1.0 + epsilon;
    } while (check != 1.0 && check != lastcheck);
    splitter += 1.0;
    a_vars.splitter = splitter;
    a_vars.resultBound = (3.0 + 8.0 * epsilon) * epsilon;
    a_vars.orientBoundA = (3.0 + 16.0 * epsilon) * epsilon;
    a_vars.orientBoundB = (2.0 + 12.0 * epsilon) * epsilon;
    a_vars.orientBoundC = (9.0 + 64.0 * epsilon) * epsilon * epsilon;
    a_vars.circleBoundA = (10.0 + 96.0 * epsilon) * epsilon;
    a_vars.circleBoundB = (4.0 + 48.0 * epsilon) * epsilon;
    a_vars.circleBoundC = (44.0 + 576.0 * epsilon) * epsilon * epsilon;
}

int triSumExpansions(int a_elen, const double *a_e, int a_flen, const double *a_f, double *a_h) {
    double q, qnew, hh;
    int eindex = 0, findex = 0, hindex = 0;
    double enow = a_e[0];
    double fnow = a_f[0];
    // Reads past the end of either input yield 0 and are never used.
    auto nextE = [&] { return ++eindex < a_elen ? a_e[eindex] : 0.0; };
    auto nextF = [&] { return ++findex < a_flen ? a_f[findex] : 0.0; };
    if ((fnow > enow) == (fnow > -enow)) {
        q = enow;
        enow = nextE();
    } else {
        q = fnow;
        fnow = nextF();
    }
    if (eindex < a_elen && findex < a_flen) {
        if ((fnow > enow) == (fnow > -enow)) {
            tpFastTwoSum(enow, q, qnew, hh);
            enow = nextE();
        } else {
            tpFastTwoSum(fnow, q, qnew, hh);
            fnow = nextF();
        }
        q = qnew;
        if (hh != 0.0)
            a_h[hindex++] = hh;
        while (eindex < a_elen && findex < a_flen) {
            if ((fnow > enow) == (fnow > -enow)) {
                tpTwoSum(q, enow, qnew, hh);
                enow = nextE();
            } else {
                tpTwoSum(q, fnow, qnew, hh);
                fnow = nextF();
            }
            q = qnew;
            if (hh != 0.0)
                a_h[hindex++] = hh;
        }
    }
    while (eindex < a_elen) {
        tpTwoSum(q, enow, qnew, hh);
        enow = nextE();
        q = qnew;
        if (hh != 0.0)
            a_h[hindex++] = hh;
    }
    while (findex < a_flen) {
        tpTwoSum(q, fnow, qnew, hh);
        fnow = nextF();
        q = qnew;
        if (hh != 0.0)
            a_h[hindex++] = hh;
    }
    if (q != 0.0 || hindex == 0)
        a_h[hindex++] = q;
    return hindex;
}

int triScaleExpansion(int a_elen, const double *a_e, double a_b, double *a_h,
                      const TriVars &a_vars) {
    const double s = a_vars.splitter;
    double bhi, blo;
    tpSplit(a_b, s, bhi, blo);
    double q, hh;
    tpTwoProductPresplit(a_e[0], a_b, bhi, blo, s, q, hh);
    int hindex = 0;
    if (hh != 0.0)
        a_h[hindex++] = hh;
    for (int eindex = 1; eindex < a_elen; ++eindex) {
        double product1, product0, sum;
        tpTwoProductPresplit(a_e[eindex], a_b, bhi, blo, s, product1, product0);
        tpTwoSum(q, product0, sum, hh);
        if (hh != 0.0)
            a_h[hindex++] = hh;
        tpFastTwoSum(product1, sum, q, hh);
        if (hh != 0.0)
            a_h[hindex++] = hh;
    }
    if (q != 0.0 || hindex == 0)
        a_h[hindex++] = q;
    return hindex;
}

double triOrientExact(const double *a_a, const double *a_b, const double *a_c, double a_sum,
                      TriVars &a_vars) {
    const double s = a_vars.splitter;
    const double acx = a_a[0] - a_c[0];
    const double bcx = a_b[0] - a_c[0];
    const double acy = a_a[1] - a_c[1];
    const double bcy = a_b[1] - a_c[1];

    double detleft, detlefttail, detright, detrighttail;
    tpTwoProduct(acx, bcy, s, detleft, detlefttail);
    tpTwoProduct(acy, bcx, s, detright, detrighttail);
    double bExp[4];
    tpTwoTwoDiff(detleft, detlefttail, detright, detrighttail, bExp);

    double det = tpEstimate(4, bExp);
    double bound = a_vars.orientBoundB * a_sum;
    if (det >= bound || -det >= bound)
        return det;

    const double acxtail = tpTwoDiffTail(a_a[0], a_c[0], acx);
    const double bcxtail = tpTwoDiffTail(a_b[0], a_c[0], bcx);
    const double acytail = tpTwoDiffTail(a_a[1], a_c[1], acy);
    const double bcytail = tpTwoDiffTail(a_b[1], a_c[1], bcy);
    if (acxtail == 0.0 && acytail == 0.0 && bcxtail == 0.0 && bcytail == 0.0)
        return det;

    bound = a_vars.orientBoundC * a_sum + a_vars.resultBound * tpAbs(det);
    det += (acx * bcytail + bcy * acxtail) - (acy * bcxtail + bcx * acytail);
    if (det >= bound || -det >= bound)
        return det;

    double s1, s0, t1, t0, u[4];
    double c1[8], c2[12], d[16];
    tpTwoProduct(acxtail, bcy, s, s1, s0);
    tpTwoProduct(acytail, bcx, s, t1, t0);
    tpTwoTwoDiff(s1, s0, t1, t0, u);
    const int c1length = triSumExpansions(4, bExp, 4, u, c1);

    tpTwoProduct(acx, bcytail, s, s1, s0);
    tpTwoProduct(acy, bcxtail, s, t1, t0);
    tpTwoTwoDiff(s1, s0, t1, t0, u);
    const int c2length = triSumExpansions(c1length, c1, 4, u, c2);

    tpTwoProduct(acxtail, bcytail, s, s1, s0);
    tpTwoProduct(acytail, bcxtail, s, t1, t0);
    tpTwoTwoDiff(s1, s0, t1, t0, u);
    const int dlength = triSumExpansions(c2length, c2, 4, u, d);
    return d[dlength - 1];
}

double triInCircleExact(const double *a_a, const double *a_b, const double *a_c, const double *a_d,
                        double a_permanent, TriVars &a_vars) {
    const double s = a_vars.splitter;
    const double adx = a_a[0] - a_d[0];
    const double bdx = a_b[0] - a_d[0];
    const double cdx = a_c[0] - a_d[0];
    const double ady = a_a[1] - a_d[1];
    const double bdy = a_b[1] - a_d[1];
    const double cdy = a_c[1] - a_d[1];

    double x1, x0, y1, y0;
    double bc[4], ca[4], ab[4];
    double axbc[8], axxbc[16], aybc[8], ayybc[16], adet[32];
    double bxca[8], bxxca[16], byca[8], byyca[16], bdet[32];
    double cxab[8], cxxab[16], cyab[8], cyyab[16], cdet[32];
    double abdet[64], fin[1152];

    tpTwoProduct(bdx, cdy, s, x1, x0);
    tpTwoProduct(cdx, bdy, s, y1, y0);
    tpTwoTwoDiff(x1, x0, y1, y0, bc);
    int len1 = triScaleExpansion(4, bc, adx, axbc, a_vars);
    int len2 = triScaleExpansion(len1, axbc, adx, axxbc, a_vars);
    int len3 = triScaleExpansion(4, bc, ady, aybc, a_vars);
    int len4 = triScaleExpansion(len3, aybc, ady, ayybc, a_vars);
    const int alen = triSumExpansions(len2, axxbc, len4, ayybc, adet);

    tpTwoProduct(cdx, ady, s, x1, x0);
    tpTwoProduct(adx, cdy, s, y1, y0);
    tpTwoTwoDiff(x1, x0, y1, y0, ca);
    len1 = triScaleExpansion(4, ca, bdx, bxca, a_vars);
    len2 = triScaleExpansion(len1, bxca, bdx, bxxca, a_vars);
    len3 = triScaleExpansion(4, ca, bdy, byca, a_vars);
    len4 = triScaleExpansion(len3, byca, bdy, byyca, a_vars);
    const int blen = triSumExpansions(len2, bxxca, len4, byyca, bdet);

    tpTwoProduct(adx, bdy, s, x1, x0);
    tpTwoProduct(bdx, ady, s, y1, y0);
    tpTwoTwoDiff(x1, x0, y1, y0, ab);
    len1 = triScaleExpansion(4, ab, cdx, cxab, a_vars);
    len2 = triScaleExpansion(len1, cxab, cdx, cxxab, a_vars);
    len3 = triScaleExpansion(4, ab, cdy, cyab, a_vars);
    len4 = triScaleExpansion(len3, cyab, cdy, cyyab, a_vars);
    const int clen = triSumExpansions(len2, cxxab, len4, cyyab, cdet);

    const int ablen = triSumExpansions(alen, adet, blen, bdet, abdet);
    const int finlength = triSumExpansions(ablen, abdet, clen, cdet, fin);

    double det = tpEstimate(finlength, fin);
    double bound = a_vars.circleBoundB * a_permanent;
    if (det >= bound || -det >= bound)
        return det;

    const double adxtail = tpTwoDiffTail(a_a[0], a_d[0], adx);
    const double adytail = tpTwoDiffTail(a_a[1], a_d[1], ady);
    const double bdxtail = tpTwoDiffTail(a_b[0], a_d[0], bdx);
    const double bdytail = tpTwoDiffTail(a_b[1], a_d[1], bdy);
    const double cdxtail = tpTwoDiffTail(a_c[0], a_d[0], cdx);
    const double cdytail = tpTwoDiffTail(a_c[1], a_d[1], cdy);
    if (adxtail == 0.0 && bdxtail == 0.0 && cdxtail == 0.0 && adytail == 0.0 && bdytail == 0.0 &&
        cdytail == 0.0)
        return det;

    bound = a_vars.circleBoundC * a_permanent + a_vars.resultBound * tpAbs(det);
    det += ((adx * adx + ady * ady) *
                ((bdx * cdytail + cdy * bdxtail) - (bdy * cdxtail + cdx * bdytail)) +
            2.0 * (adx * adxtail + ady * adytail) * (bdx * cdy - bdy * cdx)) +
           ((bdx * bdx + bdy * bdy) *
                ((cdx * adytail + ady * cdxtail) - (cdy * adxtail + adx * cdytail)) +
            2.0 * (bdx * bdxtail + bdy * bdytail) * (cdx * ady - cdy * adx)) +
           ((cdx * cdx + cdy * cdy) *
                ((adx * bdytail + bdy * adxtail) - (ady * bdxtail + bdx * adytail)) +
            2.0 * (cdx * cdxtail + cdy * cdytail) * (adx * bdy - ady * bdx));
    if (det >= bound || -det >= bound)
        return det;

    // The exact determinant as an expansion; its largest component carries
    // the sign.
    return tpInCircleFromCoordinates(a_a, a_b, a_c, a_d, a_vars);
}

} // namespace zyl
