#include "shared/contours/cnJoinSegments.h"

#include <cmath>
#include <map>

namespace {

// The ends of the unused segments by their x, so that the segment touching
// a line's end is found by a range look-up.
class cnSegmentEnds {
  public:
    cnSegmentEnds(const std::vector<Pt3d> &a_points, double a_tolerance, bool a_oriented)
        : m_points(a_points), m_tolerance(a_tolerance), m_oriented(a_oriented),
          m_used(a_points.size() / 2, false) {
        for (std::size_t i = 0; i < a_points.size(); ++i)
            m_ends.emplace(a_points[i].x, i);
    }
    // Takes the first unused segment; false when all are used.
    bool TakeAny(std::size_t &a_segment) {
        while (m_next < m_used.size() && m_used[m_next])
            ++m_next;
        if (m_next == m_used.size())
            return false;
        a_segment = m_next;
        m_used[m_next] = true;
        return true;
    }
    // Takes an unused segment with an end at the point and gives its other
    // end. `a_atStart` asks for a segment starting there (one that follows
    // the line's end) rather than ending there (one that leads to its start);
    // unoriented segments may touch with either end.
    bool TakeTouching(const Pt3d &a_point, bool a_atStart, Pt3d &a_otherEnd) {
        const auto last = m_ends.upper_bound(a_point.x + m_tolerance);
        for (auto it = m_ends.lower_bound(a_point.x - m_tolerance); it != last;) {
            const std::size_t end = it->second;
            if (m_used[end / 2]) {
                it = m_ends.erase(it);
                continue;
            }
            const bool isStart = end % 2 == 0;
            if ((!m_oriented || isStart == a_atStart) &&
                std::fabs(m_points[end].y - a_point.y) <= m_tolerance) {
                m_used[end / 2] = true;
                a_otherEnd = m_points[isStart ? end + 1 : end - 1];
                m_ends.erase(it);
                return true;
            }
            ++it;
        }
        return false;
    }

  private:
    const std::vector<Pt3d> &m_points;
    double m_tolerance;
    bool m_oriented;
    std::vector<bool> m_used;
    std::size_t m_next = 0;
    std::multimap<double, std::size_t> m_ends;
};

bool cnSamePoint(const Pt3d &a_one, const Pt3d &a_two, double a_tolerance) {
    return std::fabs(a_one.x - a_two.x) <= a_tolerance &&
           std::fabs(a_one.y - a_two.y) <= a_tolerance;
}

} // namespace

bool cnJoinSegmentsIntoLoops(const std::vector<Pt3d> &segmentPoints,
                             std::vector<std::vector<Pt3d>> &loops, bool closed, double tolerance,
                             bool oriented) {
    loops.clear();
    if (segmentPoints.size() % 2 != 0)
        return false;
    cnSegmentEnds ends(segmentPoints, tolerance, oriented);
    bool allClosed = true;
    std::size_t first = 0;
    while (ends.TakeAny(first)) {
        std::vector<Pt3d> line{segmentPoints[2 * first], segmentPoints[2 * first + 1]};
        Pt3d next;
        while (!cnSamePoint(line.back(), line.front(), tolerance) &&
               ends.TakeTouching(line.back(), true, next))
            line.push_back(next);
        if (!cnSamePoint(line.back(), line.front(), tolerance)) {
            // The line is open: it may still go on behind its first point.
            std::vector<Pt3d> before;
            Pt3d front = line.front();
            while (ends.TakeTouching(front, false, next)) {
                before.push_back(next);
                front = next;
            }
            line.insert(line.begin(), before.rbegin(), before.rend());
        }
        if (closed && !cnSamePoint(line.back(), line.front(), tolerance))
            allClosed = false;
        loops.push_back(std::move(line));
    }
    return !closed || allClosed;
}
