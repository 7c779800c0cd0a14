#include "source/terrain/tin/TinTriangleBuckets.h"

#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/trianglelist.h"

#include <algorithm>
#include <cmath>

TinTriangleBuckets::TinTriangleBuckets(const trianglelist &list) {
    for (trianglerec *t = list.head; t; t = t->next)
        m_triangles.push_back(t);
    if (m_triangles.empty())
        return;
    m_minX = m_minY = INFINITY;
    double maxX = -INFINITY, maxY = -INFINITY;
    for (const trianglerec *t : m_triangles)
        for (const vertexrec *c : {t->corner0, t->corner1, t->corner2}) {
            m_minX = std::min(m_minX, c->x);
            m_minY = std::min(m_minY, c->y);
            maxX = std::max(maxX, c->x);
            maxY = std::max(maxY, c->y);
        }
    m_side = std::max<std::int64_t>(1, std::llround(std::sqrt(m_triangles.size() / 2.0)));
    m_sizeX = std::max(maxX - m_minX, 1e-300) / static_cast<double>(m_side);
    m_sizeY = std::max(maxY - m_minY, 1e-300) / static_cast<double>(m_side);
    m_buckets.resize(static_cast<std::size_t>(m_side * m_side));
    for (std::size_t k = 0; k < m_triangles.size(); ++k) {
        const trianglerec *t = m_triangles[k];
        const double x0 = std::min({t->corner0->x, t->corner1->x, t->corner2->x});
        const double x1 = std::max({t->corner0->x, t->corner1->x, t->corner2->x});
        const double y0 = std::min({t->corner0->y, t->corner1->y, t->corner2->y});
        const double y1 = std::max({t->corner0->y, t->corner1->y, t->corner2->y});
        for (std::int64_t i = Column(x0, -1); i <= Column(x1, 1); ++i)
            for (std::int64_t j = Row(y0, -1); j <= Row(y1, 1); ++j)
                m_buckets[static_cast<std::size_t>(j * m_side + i)].push_back(
                    static_cast<std::uint32_t>(k));
    }
}

trianglerec *TinTriangleBuckets::Find(double x, double y) const {
    if (m_buckets.empty())
        return nullptr;
    if ((x - m_minX) / m_sizeX < -1 || (y - m_minY) / m_sizeY < -1)
        return nullptr;
    const std::int64_t i = Column(x, 0), j = Row(y, 0);
    for (std::uint32_t k : m_buckets[static_cast<std::size_t>(j * m_side + i)])
        if (tnIsPointInTriangle(m_triangles[k], x, y))
            return m_triangles[k];
    return nullptr;
}

std::int64_t TinTriangleBuckets::Column(double x, int reach) const {
    return Index((x - m_minX) / m_sizeX, reach);
}

std::int64_t TinTriangleBuckets::Row(double y, int reach) const {
    return Index((y - m_minY) / m_sizeY, reach);
}

std::int64_t TinTriangleBuckets::Index(double position, int reach) const {
    const double at = std::floor(position) + reach;
    return static_cast<std::int64_t>(std::clamp(at, 0.0, static_cast<double>(m_side - 1)));
}
