#include "shared/contours/cnContourLabels.h"

#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/view/vwViewTransform.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLabelDegreesPerRadian = 57.29577951308232;
constexpr double kGridLevelTolerance = 1e-6;

// The text angle of a label on the step from `from` to `to`, turned so that
// the text never reads upside down.
double cnUprightLabelAngle(const Pt3d &from, const Pt3d &to) {
    double angle = std::atan2(from.y - to.y, from.x - to.x) * kLabelDegreesPerRadian;
    if (angle < 0)
        angle += 360;
    if (angle > 90 && angle < 270)
        angle += 180;
    if (angle >= 360)
        angle -= 360;
    return angle;
}

// The world length of 15 pixels across the window.
double cnLeastLabelSpacing() { return std::fabs(vwScreenToWorldX(15) - vwScreenToWorldX(0)); }

void cnPlaceLoopLabels(ContourListRec::Loop &loop, double level, double spacing,
                       cnContourLabelList &labels) {
    if (loop.points.size() < 2)
        return;
    cnLoopLength(loop);
    const double length = loop.length;
    double step = spacing;
    const double count = std::floor(length / step);
    if (loop.closed)
        step = length / (count + 1);
    double walked = step - (length - count * step) / 2;
    for (std::size_t k = 0; k + 1 < loop.points.size(); ++k) {
        const Pt3d &from = loop.points[k];
        const Pt3d &to = loop.points[k + 1];
        const double d = std::hypot(to.x - from.x, to.y - from.y);
        // A step of no length carries no label and must not be divided by.
        if (d <= 0)
            continue;
        walked += d;
        while (walked >= step) {
            walked -= step;
            const double back = walked / d;
            cnContourLabel label;
            label.position = Pt3d(to.x - (to.x - from.x) * back, to.y - (to.y - from.y) * back,
                                  to.z - (to.z - from.z) * back);
            label.angle = cnUprightLabelAngle(from, to);
            label.value = level;
            cnAddLabelUnlessDuplicate(label, labels);
        }
    }
}

} // namespace

double cnSnapToLevel(const std::vector<double> &levels, double value) {
    if (levels.empty())
        return value;
    if (value >= levels.back())
        return levels.back();
    if (value <= levels.front())
        return levels.front();
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const double lower = levels[i];
        const double upper = levels[i + 1];
        if (lower < value && value <= upper)
            return std::fabs(value - upper) > std::fabs(value - lower) ? lower : upper;
    }
    return levels.back();
}

double cnSnapToGridLevel(const std::vector<double> &levels, double value) {
    if (levels.empty())
        return value;
    if (value >= levels.back() - kGridLevelTolerance)
        return levels.back();
    if (value <= levels.front() + kGridLevelTolerance)
        return levels.front();
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const double lower = levels[i];
        const double upper = levels[i + 1];
        if (value - lower > kGridLevelTolerance && value <= upper + kGridLevelTolerance)
            return std::fabs(value - upper) - std::fabs(value - lower) > kGridLevelTolerance
                       ? lower
                       : upper;
    }
    return levels.back();
}

bool cnAddLabelUnlessDuplicate(const cnContourLabel &label, cnContourLabelList &labels) {
    const bool taken =
        std::any_of(labels.labels.begin(), labels.labels.end(), [&label](const cnContourLabel &l) {
            return gmEqualPointsXY(l.position.x, l.position.y, label.position.x, label.position.y);
        });
    if (taken)
        return false;
    labels.labels.insert(labels.labels.begin(), label);
    return true;
}

void cnAutoPlaceLabels(ContourListRec::Value &level, cnContourLabelList &labels) {
    const double spacing =
        std::max(cnGetCurrentContourOptions()->contourlabelopts.LBSpacing, cnLeastLabelSpacing());
    if (!(spacing > 0) || !std::isfinite(spacing))
        return;
    for (ContourListRec::Loop &loop : level.looplist)
        cnPlaceLoopLabels(loop, level.level, spacing, labels);
}
