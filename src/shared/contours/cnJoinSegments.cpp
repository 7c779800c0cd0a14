#include "shared/contours/cnJoinSegments.h"

#include <cmath>
#include <map>

namespace {

// The unused segments by their start's x, so that the segment starting
// where a line ends is found by a range look-up.
class cnSegmentStarts {
  public:
    cnSegmentStarts(const std::vector<Pt3d> &a_points, double a_tolerance)
        : m_points(a_points), m_tolerance(a_tolerance) {
        for (std::size_t i = 0; i + 1 < a_points.size(); i += 2)
            m_starts.emplace(a_points[i].x, i);
    }
    bool Empty() const { return m_starts.empty(); }
    // Takes the first unused segment.
    std::size_t TakeAny() {
        const std::size_t first = m_starts.begin()->second;
        m_starts.erase(m_starts.begin());
        return first;
    }
    // Takes an unused segment starting at the point; false when none does.
    bool TakeStartingAt(const Pt3d &a_point, std::size_t &a_segment) {
        const auto end = m_starts.upper_bound(a_point.x + m_tolerance);
        for (auto it = m_starts.lower_bound(a_point.x - m_tolerance); it != end; ++it)
            if (std::fabs(m_points[it->second].y - a_point.y) <= m_tolerance) {
                a_segment = it->second;
                m_starts.erase(it);
                return true;
            }
        return false;
    }

  private:
    const std::vector<Pt3d> &m_points;
    double m_tolerance;
    std::multimap<double, std::size_t> m_starts;
};

bool cnSamePoint(const Pt3d &a_one, const Pt3d &a_two, double a_tolerance) {
    return std::fabs(a_one.x - a_two.x) <= a_tolerance &&
           std::fabs(a_one.y - a_two.y) <= a_tolerance;
}

} // namespace

bool cnJoinSegmentsIntoLoops(const std::vector<Pt3d> &segmentPoints,
                             std::vector<std::vector<Pt3d>> &loops, bool closed, double tolerance) {
    loops.clear();
    if (segmentPoints.size() % 2 != 0)
        return false;
    cnSegmentStarts starts(segmentPoints, tolerance);
    bool allClosed = true;
    while (!starts.Empty()) {
        const std::size_t first = starts.TakeAny();
        std::vector<Pt3d> line{segmentPoints[first], segmentPoints[first + 1]};
        std::size_t next = 0;
        while (!cnSamePoint(line.back(), line.front(), tolerance) &&
               starts.TakeStartingAt(line.back(), next))
            line.push_back(segmentPoints[next + 1]);
        if (closed && !cnSamePoint(line.back(), line.front(), tolerance))
            allClosed = false;
        loops.push_back(std::move(line));
    }
    return !closed || allClosed;
}
