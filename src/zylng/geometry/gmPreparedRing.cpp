#include "zylng/geometry/gmPreparedRing.h"

#include "zylng/geometry/gmRingCrossing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

std::size_t prBandOf(double a_y, double a_low, double a_height, std::size_t a_bands) {
    const double band = std::floor((a_y - a_low) / a_height);
    if (!(band > 0))
        return 0;
    if (band >= static_cast<double>(a_bands - 1))
        return a_bands - 1;
    return static_cast<std::size_t>(band);
}

} // namespace

gmPreparedRing::gmPreparedRing(std::vector<Pt3d> a_ring, double a_tol)
    : m_ring(std::move(a_ring)), m_tol(a_tol) {
    if (m_ring.empty())
        return;
    constexpr double kHuge = std::numeric_limits<double>::max();
    m_min = Pt3d(kHuge, kHuge, 0);
    m_max = Pt3d(-kHuge, -kHuge, 0);
    for (const Pt3d &p : m_ring) {
        m_min = Pt3d(std::min(m_min.x, p.x), std::min(m_min.y, p.y), 0);
        m_max = Pt3d(std::max(m_max.x, p.x), std::max(m_max.y, p.y), 0);
    }
    // About one band per edge: an edge then reaches a few bands, and a band
    // holds a few edges.
    const std::size_t bands = m_ring.size();
    const double span = m_max.y - m_min.y;
    m_bandHeight = span > 0 ? span / static_cast<double>(bands) : 1;
    std::vector<std::vector<std::uint32_t>> perBand(bands);
    for (std::size_t j = 0; j < m_ring.size(); ++j) {
        const Pt3d &a = m_ring[j == 0 ? m_ring.size() - 1 : j - 1], &b = m_ring[j];
        // An edge counts for a point whose line it reaches within the
        // tolerance; a band more on each side keeps rounding from losing
        // one at a band's border (an edge too many is passed over).
        const std::size_t first =
            prBandOf(std::min(a.y, b.y) - m_tol, m_min.y, m_bandHeight, bands);
        const std::size_t last = std::min(
            bands - 1, prBandOf(std::max(a.y, b.y) + m_tol, m_min.y, m_bandHeight, bands) + 1);
        for (std::size_t band = first == 0 ? 0 : first - 1; band <= last; ++band)
            perBand[band].push_back(static_cast<std::uint32_t>(j));
    }
    m_bandStart.push_back(0);
    for (const auto &edges : perBand) {
        m_edges.insert(m_edges.end(), edges.begin(), edges.end());
        m_bandStart.push_back(static_cast<std::uint32_t>(m_edges.size()));
    }
}

int gmPreparedRing::Classify(double a_x, double a_y) const {
    if (m_ring.empty() || a_x < m_min.x - m_tol || a_x > m_max.x + m_tol || a_y < m_min.y - m_tol ||
        a_y > m_max.y + m_tol)
        return -1;
    const std::size_t band = prBandOf(a_y, m_min.y, m_bandHeight, m_bandStart.size() - 1);
    bool leftOdd = false, rightOdd = false;
    for (std::uint32_t e = m_bandStart[band]; e < m_bandStart[band + 1]; ++e) {
        const std::uint32_t j = m_edges[e];
        const Pt3d &a = m_ring[j == 0 ? m_ring.size() - 1 : j - 1], &b = m_ring[j];
        const int aSide = gmRingSide(a.y, a_y, m_tol), bSide = gmRingSide(b.y, a_y, m_tol);
        if (aSide == bSide && aSide != 0)
            continue;
        if (gmRingEdgeStep(a, aSide, b, bSide, a_x, a_y, m_tol, leftOdd, rightOdd))
            return 0;
    }
    return gmRingAnswer(leftOdd, rightOdd);
}
