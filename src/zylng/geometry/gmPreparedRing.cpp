#include "zylng/geometry/gmPreparedRing.h"

#include "zylng/geometry/gmRingCrossing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The slot of a value among `a_count` slots of `a_size` from `a_low`, the
// first or the last for a value beyond them.
std::size_t prSlotOf(double a_v, double a_low, double a_size, std::size_t a_count) {
    const double slot = std::floor((a_v - a_low) / a_size);
    if (!(slot > 0))
        return 0;
    if (slot >= static_cast<double>(a_count - 1))
        return a_count - 1;
    return static_cast<std::size_t>(slot);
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
            prSlotOf(std::min(a.y, b.y) - m_tol, m_min.y, m_bandHeight, bands);
        const std::size_t last = std::min(
            bands - 1, prSlotOf(std::max(a.y, b.y) + m_tol, m_min.y, m_bandHeight, bands) + 1);
        for (std::size_t band = first == 0 ? 0 : first - 1; band <= last; ++band)
            perBand[band].push_back(static_cast<std::uint32_t>(j));
    }
    m_bandStart.push_back(0);
    for (const auto &edges : perBand) {
        m_edges.insert(m_edges.end(), edges.begin(), edges.end());
        m_bandStart.push_back(static_cast<std::uint32_t>(m_edges.size()));
    }

    // Cells a few times finer than the edges are long leave most of the box
    // away from every edge.
    const std::size_t cells = std::min<std::size_t>(
        512, 16 * static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(bands)))));
    m_cellsX = m_cellsY = cells;
    m_cellWidth = m_max.x > m_min.x ? (m_max.x - m_min.x) / static_cast<double>(cells) : 1;
    m_cellHeight = span > 0 ? span / static_cast<double>(cells) : 1;
    m_cells.assign(m_cellsX * m_cellsY, 0);
    // A point of a cell, or within the tolerance of it, then lies farther
    // than the tolerance from every edge, on the same side as the centre;
    // the size term covers rounding.
    const double size = std::max(
        {std::fabs(m_min.x), std::fabs(m_min.y), std::fabs(m_max.x), std::fabs(m_max.y), 1.0});
    MarkCellsNearEdges(2 * m_tol + size * 1e-9);
    for (std::size_t row = 0; row < m_cellsY; ++row)
        for (std::size_t col = 0; col < m_cellsX; ++col) {
            std::int8_t &cell = m_cells[row * m_cellsX + col];
            if (cell != kNearEdge)
                cell = static_cast<std::int8_t>(
                    ClassifyByBands(m_min.x + (static_cast<double>(col) + 0.5) * m_cellWidth,
                                    m_min.y + (static_cast<double>(row) + 0.5) * m_cellHeight));
        }
}

void gmPreparedRing::MarkCellsNearEdges(double a_margin) {
    for (std::size_t j = 0; j < m_ring.size(); ++j) {
        const Pt3d &a = m_ring[j == 0 ? m_ring.size() - 1 : j - 1], &b = m_ring[j];
        const std::size_t col0 =
            prSlotOf(std::min(a.x, b.x) - a_margin, m_min.x, m_cellWidth, m_cellsX);
        const std::size_t col1 =
            prSlotOf(std::max(a.x, b.x) + a_margin, m_min.x, m_cellWidth, m_cellsX);
        const std::size_t row0 =
            prSlotOf(std::min(a.y, b.y) - a_margin, m_min.y, m_cellHeight, m_cellsY);
        const std::size_t row1 =
            prSlotOf(std::max(a.y, b.y) + a_margin, m_min.y, m_cellHeight, m_cellsY);
        const double dx = b.x - a.x, dy = b.y - a.y;
        for (std::size_t row = row0; row <= row1; ++row)
            for (std::size_t col = col0; col <= col1; ++col) {
                // The cell grown by the margin is near the edge unless its
                // four corners lie on one side of the edge's line.
                const double x0 = m_min.x + static_cast<double>(col) * m_cellWidth - a_margin;
                const double y0 = m_min.y + static_cast<double>(row) * m_cellHeight - a_margin;
                const double x1 = x0 + m_cellWidth + 2 * a_margin;
                const double y1 = y0 + m_cellHeight + 2 * a_margin;
                int above = 0, below = 0;
                for (const auto &[cx, cy] :
                     {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x0, y1}, std::pair{x1, y1}}) {
                    const double side = dx * (cy - a.y) - dy * (cx - a.x);
                    above += side >= 0;
                    below += side <= 0;
                }
                if (above > 0 && below > 0)
                    m_cells[row * m_cellsX + col] = kNearEdge;
            }
    }
}

int gmPreparedRing::Classify(double a_x, double a_y) const {
    if (m_ring.empty() || a_x < m_min.x - m_tol || a_x > m_max.x + m_tol || a_y < m_min.y - m_tol ||
        a_y > m_max.y + m_tol)
        return -1;
    const std::size_t col = prSlotOf(a_x, m_min.x, m_cellWidth, m_cellsX);
    const std::size_t row = prSlotOf(a_y, m_min.y, m_cellHeight, m_cellsY);
    const std::int8_t cell = m_cells[row * m_cellsX + col];
    return cell == kNearEdge ? ClassifyByBands(a_x, a_y) : cell;
}

int gmPreparedRing::ClassifyByBands(double a_x, double a_y) const {
    const std::size_t band = prSlotOf(a_y, m_min.y, m_bandHeight, m_bandStart.size() - 1);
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
