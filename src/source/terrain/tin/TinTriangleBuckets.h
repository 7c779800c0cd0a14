#pragma once

#include <cstdint>
#include <vector>

struct trianglelist;
struct trianglerec;

// A grid of buckets over the triangles' boxes that answers, for a point, the
// first triangle in list order holding it: what a scan of the list answers,
// without visiting every triangle. Built on the list as it stands; rebuild
// after the triangles change.
class TinTriangleBuckets {
  public:
    explicit TinTriangleBuckets(const trianglelist &list);

    // Null when no triangle holds the point.
    trianglerec *Find(double x, double y) const;

  private:
    // The bucket index, reaching one bucket further in the direction given
    // so that points on a bucket's edge (within the tolerance) find it.
    std::int64_t Column(double x, int reach) const;
    std::int64_t Row(double y, int reach) const;
    std::int64_t Index(double position, int reach) const;

    std::vector<trianglerec *> m_triangles;
    std::vector<std::vector<std::uint32_t>> m_buckets;
    std::int64_t m_side = 0;
    double m_minX = 0, m_minY = 0, m_sizeX = 1, m_sizeY = 1;
};
