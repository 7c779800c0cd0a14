#pragma once
// A uniform grid over the boxes of a list of polygons: the candidates whose
// box holds a point, in list order.
#include "zylng/geometry/Pt.h"

#include <vector>

class PolygonBoxIndex {
  public:
    struct Box {
        double minX, minY, maxX, maxY;
    };

    // Empty boxes (min above max) are never candidates.
    void Build(const std::vector<Box> &a_boxes);
    void Clear();
    // Ascending indices of the boxes that hold the point.
    template <class Visit> void ForEachCandidate(double a_x, double a_y, Visit a_visit) const {
        if (m_cellStart.empty() || a_x < m_minX || a_y < m_minY || a_x > m_maxX || a_y > m_maxY)
            return;
        const int cell = CellRow(a_y) * m_columns + CellColumn(a_x);
        for (int at = m_cellStart[cell]; at < m_cellStart[cell + 1]; ++at) {
            const int index = m_items[at];
            const Box &box = m_boxes[index];
            if (a_x >= box.minX && a_x <= box.maxX && a_y >= box.minY && a_y <= box.maxY &&
                !a_visit(index))
                return;
        }
    }

  private:
    int CellColumn(double a_x) const;
    int CellRow(double a_y) const;

    std::vector<Box> m_boxes;
    double m_minX = 0, m_minY = 0, m_maxX = -1, m_maxY = -1;
    double m_cellWidth = 1, m_cellHeight = 1;
    int m_columns = 0, m_rows = 0;
    // The boxes of cell c are m_items[m_cellStart[c]] up to m_cellStart[c + 1].
    std::vector<int> m_cellStart;
    std::vector<int> m_items;
};
