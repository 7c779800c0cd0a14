#include "zylng/meshing/detail/MePolyRedistributePts.h"

#include "zylng/geometry/geoms.h"
#include "zylng/interpolate/InterpIdw.h"
#include "zylng/misc/ZyEnsure.h"

#include <algorithm>

namespace zyl {
namespace {

// A loop's segment lengths, perimeter and the parameter of each point, with
// 1.0 after the last for the end of the closing segment.
struct RedistLoopParams {
    std::vector<double> segs;
    std::vector<double> params;
    double perimeter = 0.0;
};

RedistLoopParams ComputeLoopParams(const std::vector<size_t> &a_loop,
                                   const std::vector<Pt3d> &a_pts) {
    RedistLoopParams lp;
    const size_t n = a_loop.size();
    for (size_t i = 0; i < n; ++i)
        lp.segs.push_back(gmXyDistance(a_pts[a_loop[i]], a_pts[a_loop[(i + 1) % n]]));
    for (double s : lp.segs)
        lp.perimeter += s;
    double run = 0.0;
    for (size_t i = 0; i < n; ++i) {
        lp.params.push_back(run / lp.perimeter);
        run += lp.segs[i];
    }
    lp.params.push_back(1.0);
    return lp;
}

// Appends the parameters of the new points along one segment; a_r carries
// the fraction of an element from segment to segment.
void PlaceSegmentParams(double a_length, double a_t0, double a_t1, double a_s0, double a_s1,
                        double &a_r, std::vector<double> &a_params) {
    double l = a_length, t0 = a_t0, s0 = a_s0;
    for (;;) {
        const double e = a_r + 2 * l / (s0 + a_s1);
        if (e < 1) {
            a_r = e;
            return;
        }
        const double d = 2 * (1 - a_r) * s0 * l / (2 * l + (1 - a_r) * (s0 - a_s1));
        const double f = d / l;
        t0 = t0 + (a_t1 - t0) * f;
        a_params.push_back(t0);
        l = l - d;
        s0 = (1 - f) * s0 + f * a_s1;
        a_r = 0;
    }
}

} // namespace

std::shared_ptr<MePolyRedistributePts> MePolyRedistributePts::New() {
    return std::make_shared<MePolyRedistributePtsImpl>();
}

void MePolyRedistributePtsImpl::AddPolySizes(const std::vector<Pt3d> &a_poly) {
    const size_t base = m_polySizes.size();
    const size_t n = a_poly.size();
    m_polySizes.resize(base + n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = i + 1 == n ? 0 : i + 1;
        m_polyPts.push_back(a_poly[i]);
        const double d = gmXyDistance(a_poly[i], a_poly[j]);
        m_minLength = std::min(m_minLength, d);
        m_maxLength = std::max(m_maxLength, d);
        m_polySizes[base + i] += d / 2;
        m_polySizes[base + j] += d / 2;
    }
}

void MePolyRedistributePtsImpl::BuildSizeFunction(const std::vector<Pt3d> &a_outer,
                                                  const std::vector<std::vector<Pt3d>> &a_inners,
                                                  double a_bias, bool a_flag) {
    ZY_ENSURE_TRUE_VOID(!a_outer.empty());
    m_bias = a_bias;
    m_flag = a_flag;
    m_minLength = DBL_MAX;
    m_maxLength = DBL_MIN;
    AddPolySizes(a_outer);
    for (const std::vector<Pt3d> &inner : a_inners)
        AddPolySizes(inner);
    // Classic 1/d^2 weights over every point; a location counts as a polygon
    // point only when nearly on it, whatever the polygon's extent.
    const std::shared_ptr<InterpIdw> idw = InterpIdw::New();
    idw->SetPts(m_polyPts.data(), m_polyPts.size(), true);
    idw->SetSearchOpts(-1, false);
    idw->SetModifiedShepardWeights(false);
    idw->SetNearestHitDistSquared(1e-9);
    idw->SetScalars(std::make_shared<std::vector<float>>(m_polySizes.begin(), m_polySizes.end()));
    m_idw = idw;
    m_interp = idw;
    // Each point's pull on the weighted mean: its size blended with the
    // shortest edge by the bias.
    m_biasedSizes.clear();
    for (double size : m_polySizes)
        m_biasedSizes.push_back(m_minLength + m_bias * (size - m_minLength));
}

void MePolyRedistributePtsImpl::RedistributeLoops(const MeLoopSet &a_in, MeLoopSet &a_out) {
    std::vector<double> sizes;
    for (size_t k = 0; k < a_in.m_loops.size(); ++k) {
        InterpEdgeLengths(a_in.m_loops[k], a_in.m_pts, sizes);
        RedistributeLoopPoints(a_in.m_loops[k], a_in, a_in.m_loopTypes[k], sizes, a_out);
    }
}

double MePolyRedistributePtsImpl::SizeAtPoint(const Pt3d &a_point) {
    if (!m_interp)
        return 1.0;
    return m_interp->InterpToPt(a_point);
}

void MePolyRedistributePtsImpl::InterpEdgeLengths(const std::vector<size_t> &a_loop,
                                                  const std::vector<Pt3d> &a_pts,
                                                  std::vector<double> &a_sizes) {
    a_sizes.assign(a_loop.size(), 0.0);
    if (!m_idw) {
        ZY_LOG(ZY_SEVERITY::debug, "Not implemented");
        return;
    }
    std::vector<int> idxs;
    std::vector<double> weights;
    for (size_t k = 0; k < a_loop.size(); ++k) {
        m_idw->InterpWeights(a_pts[a_loop[k]], idxs, weights);
        double total = 0.0, weighted = 0.0;
        for (size_t m = 0; m < idxs.size(); ++m) {
            const double w = weights[m] * m_biasedSizes[idxs[m]];
            total += w;
            weighted += w * m_polySizes[idxs[m]];
        }
        double size = weighted / total;
        if (size < m_minLength)
            size = m_minLength;
        if (size > m_maxLength)
            size = m_maxLength;
        a_sizes[k] = size;
    }
}

void MePolyRedistributePtsImpl::RedistributeLoopPoints(const std::vector<size_t> &a_loop,
                                                       const MeLoopSet &a_in, int a_loopType,
                                                       const std::vector<double> &a_sizes,
                                                       MeLoopSet &a_out) const {
    const size_t n = a_loop.size();
    if (n == 0 || a_sizes.size() != n)
        return;
    const RedistLoopParams lp = ComputeLoopParams(a_loop, a_in.m_pts);
    if (!(lp.perimeter > 0.0))
        return;
    // Sizes of zero (or not a number) would never advance along a segment;
    // the floor bounds a loop to a million points.
    const double minSize = lp.perimeter * 1e-6;
    std::vector<double> sizes(a_sizes);
    for (double &s : sizes) {
        if (!(s >= minSize))
            s = minSize;
    }
    std::vector<double> params;
    params.reserve(n);
    params.push_back(0.0);
    double r = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        PlaceSegmentParams(lp.segs[i], lp.params[i], lp.params[i + 1], sizes[i], sizes[j], r,
                           params);
    }
    if (params.size() < 2)
        return;
    double g = 1 - params.back();
    if (r < 0.5) {
        params.pop_back();
        if (g > 0)
            g = 1 - params.back();
    }
    const size_t c = params.size();
    if (c >= 3) {
        for (double &t : params)
            t += g / static_cast<double>(c);
    } else if (n >= 4) {
        params = {0.0, 1.0 / 3.0, 2.0 / 3.0};
    } else {
        return;
    }
    a_out.m_loopTypes.push_back(a_loopType);
    std::vector<size_t> &loop = a_out.m_loops.emplace_back();
    loop.push_back(a_out.m_pts.size());
    a_out.m_pts.push_back(a_in.m_pts[a_loop[0]]);
    size_t seg = 0;
    for (size_t k = 1; k < params.size(); ++k) {
        const double t = params[k];
        const double tc = std::min(t, 1.0);
        while (seg + 1 < n && (tc > lp.params[seg + 1] || lp.params[seg + 1] == lp.params[seg]))
            ++seg;
        const double u = (t - lp.params[seg]) / (lp.params[seg + 1] - lp.params[seg]);
        const Pt3d &p0 = a_in.m_pts[a_loop[seg]];
        const Pt3d &p1 = a_in.m_pts[a_loop[(seg + 1) % n]];
        loop.push_back(a_out.m_pts.size());
        a_out.m_pts.emplace_back(p0.x + u * (p1.x - p0.x), p0.y + u * (p1.y - p0.y), 0.0);
    }
}

} // namespace zyl
