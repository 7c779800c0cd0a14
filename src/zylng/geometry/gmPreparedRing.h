#pragma once
// A ring made ready for many point tests: it answers as
// gmPointInPolygon2DWithTol does (1 inside, 0 on the boundary within the
// tolerance, -1 outside). A grid over the ring's box knows the cells that no
// edge comes near, and their answer; elsewhere a test visits only the edges
// that reach the horizontal band of the point.
#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <vector>

class gmPreparedRing {
  public:
    gmPreparedRing(std::vector<Pt3d> a_ring, double a_tol);

    int Classify(double a_x, double a_y) const;
    bool Empty() const { return m_ring.empty(); }

  private:
    int ClassifyByBands(double a_x, double a_y) const;
    void MarkCellsNearEdges(double a_margin);

    std::vector<Pt3d> m_ring;
    double m_tol;
    Pt3d m_min, m_max;
    double m_bandHeight = 1;
    // The edges of band b are m_edges[m_bandStart[b]] up to
    // m_edges[m_bandStart[b + 1]]; edge j runs from vertex j - 1 (the last
    // for j = 0) to vertex j.
    std::vector<std::uint32_t> m_bandStart;
    std::vector<std::uint32_t> m_edges;
    // The grid: the answer of a cell that no edge comes near, else
    // kNearEdge.
    static constexpr std::int8_t kNearEdge = 2;
    std::size_t m_cellsX = 0, m_cellsY = 0;
    double m_cellWidth = 1, m_cellHeight = 1;
    std::vector<std::int8_t> m_cells;
};
