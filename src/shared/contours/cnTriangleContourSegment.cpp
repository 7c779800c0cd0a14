#include "shared/contours/cnTriangleContourSegment.h"

#include <algorithm>
#include <cmath>

namespace {

Pt3d cnLevelCrossing(const Pt3d &a_from, const Pt3d &a_to, double a_fromValue, double a_toValue,
                     double a_level) {
    const double fraction = (a_level - a_fromValue) / (a_toValue - a_fromValue);
    return Pt3d(a_from.x + fraction * (a_to.x - a_from.x),
                a_from.y + fraction * (a_to.y - a_from.y),
                a_from.z + fraction * (a_to.z - a_from.z));
}

} // namespace

bool cnTriangleContourSegment(const Pt3d positions[3], const double values[3], double level,
                              Pt3d &start, Pt3d &end, double tolerance) {
    bool atLevel[3];
    int cornersAtLevel = 0;
    for (int i = 0; i < 3; ++i) {
        atLevel[i] = std::fabs(values[i] - level) <= tolerance;
        cornersAtLevel += atLevel[i] ? 1 : 0;
    }
    if (cornersAtLevel == 2) {
        const int off = atLevel[0] ? (atLevel[1] ? 2 : 1) : 0;
        start = positions[(off + 1) % 3];
        end = positions[(off + 2) % 3];
        return true;
    }
    if (cornersAtLevel == 1) {
        const int on = atLevel[0] ? 0 : (atLevel[1] ? 1 : 2);
        const int a = (on + 1) % 3;
        const int b = (on + 2) % 3;
        if (level <= std::min(values[a], values[b]) + tolerance ||
            level >= std::max(values[a], values[b]) - tolerance)
            return false;
        start = positions[on];
        end = cnLevelCrossing(positions[a], positions[b], values[a], values[b], level);
        return true;
    }
    if (cornersAtLevel == 3)
        return false;
    Pt3d crossings[2];
    int found = 0;
    for (int i = 0; i < 3 && found < 2; ++i) {
        const int j = (i + 1) % 3;
        if ((values[i] < level) != (values[j] < level))
            crossings[found++] =
                cnLevelCrossing(positions[i], positions[j], values[i], values[j], level);
    }
    if (found < 2)
        return false;
    start = crossings[0];
    end = crossings[1];
    return true;
}
