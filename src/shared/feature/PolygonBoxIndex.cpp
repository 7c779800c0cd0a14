#include "shared/feature/PolygonBoxIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

void PolygonBoxIndex::Clear() { *this = PolygonBoxIndex(); }

void PolygonBoxIndex::Build(const std::vector<Box> &a_boxes) {
    Clear();
    m_boxes = a_boxes;
    const double big = std::numeric_limits<double>::max();
    m_minX = m_minY = big;
    m_maxX = m_maxY = -big;
    int used = 0;
    for (const Box &box : m_boxes) {
        if (box.minX > box.maxX || box.minY > box.maxY)
            continue;
        ++used;
        m_minX = std::min(m_minX, box.minX);
        m_minY = std::min(m_minY, box.minY);
        m_maxX = std::max(m_maxX, box.maxX);
        m_maxY = std::max(m_maxY, box.maxY);
    }
    if (used == 0)
        return;
    // About one cell per box, shaped like the whole extent.
    const double width = std::max(m_maxX - m_minX, 1e-300);
    const double height = std::max(m_maxY - m_minY, 1e-300);
    const double cellSide = std::sqrt(width * height / used);
    m_columns = std::clamp(static_cast<int>(width / cellSide), 1, 4096);
    m_rows = std::clamp(static_cast<int>(height / cellSide), 1, 4096);
    m_cellWidth = width / m_columns;
    m_cellHeight = height / m_rows;
    m_cellStart.assign(static_cast<size_t>(m_columns * m_rows) + 1, 0);
    auto forEachCell = [this](const Box &a_box, auto a_visit) {
        for (int row = CellRow(a_box.minY), lastRow = CellRow(a_box.maxY); row <= lastRow; ++row)
            for (int column = CellColumn(a_box.minX), last = CellColumn(a_box.maxX); column <= last;
                 ++column)
                a_visit(row * m_columns + column);
    };
    for (const Box &box : m_boxes)
        if (box.minX <= box.maxX && box.minY <= box.maxY)
            forEachCell(box, [this](int a_cell) { ++m_cellStart[a_cell + 1]; });
    for (size_t cell = 1; cell < m_cellStart.size(); ++cell)
        m_cellStart[cell] += m_cellStart[cell - 1];
    m_items.resize(static_cast<size_t>(m_cellStart.back()));
    std::vector<int> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    for (int index = 0; index < static_cast<int>(m_boxes.size()); ++index) {
        const Box &box = m_boxes[index];
        if (box.minX <= box.maxX && box.minY <= box.maxY)
            forEachCell(box, [&](int a_cell) { m_items[fill[a_cell]++] = index; });
    }
}

int PolygonBoxIndex::CellColumn(double a_x) const {
    return std::clamp(static_cast<int>((a_x - m_minX) / m_cellWidth), 0, m_columns - 1);
}

int PolygonBoxIndex::CellRow(double a_y) const {
    return std::clamp(static_cast<int>((a_y - m_minY) / m_cellHeight), 0, m_rows - 1);
}
