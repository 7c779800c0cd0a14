#include "shared/feature/VertexRedistribution.h"

#include "Shared1/latlon/CovCoordSys.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaTempCoordSys.h"
#include "Shared1/latlon/LaUnits.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressBar.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

Pt3d Scaled(const Pt3d &a_p, double a_factor) {
    return Pt3d(a_p.x * a_factor, a_p.y * a_factor, a_p.z * a_factor);
}

// One tangent per point; false where two points that need one stand at one
// plan location.
bool CurveTangents(const std::vector<Pt3d> &a_p, std::vector<Pt3d> &a_t) {
    const size_t m = a_p.size() - 1;
    a_t.assign(a_p.size(), Pt3d());
    if (m == 1) {
        const double d = gmXyDistance(a_p[0], a_p[1]);
        if (d == 0.0)
            return false;
        a_t[0] = a_t[1] = Scaled(a_p[1] - a_p[0], 1.0 / d);
        return true;
    }
    for (size_t i = 1; i < m; ++i) {
        const double d = gmXyDistance(a_p[i - 1], a_p[i + 1]);
        if (d == 0.0)
            return false;
        a_t[i] = Scaled(a_p[i + 1] - a_p[i - 1], 1.0 / d);
    }
    const double first = gmXyDistance(a_p[0], a_p[1]);
    const double last = gmXyDistance(a_p[m - 1], a_p[m]);
    if (first == 0.0 || last == 0.0)
        return false;
    a_t[0] = Scaled(a_p[1] - a_p[0], 2.0 / first) - a_t[1];
    a_t[m] = Scaled(a_p[m] - a_p[m - 1], 2.0 / last) - a_t[m - 1];
    for (size_t end : {size_t(0), m}) {
        const Pt3d &t = a_t[end];
        const double length = std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
        if (length > 0.0)
            a_t[end] = Scaled(t, 1.0 / length);
    }
    return true;
}

// Calls the visitor with every sample of the curve after the first point:
// per segment, a cubic through the two points along their tangents, in 20
// steps when smoothing and in one (the old polyline) otherwise.
void WalkCurve(const std::vector<Pt3d> &a_p, const std::vector<Pt3d> &a_t, bool a_cubic,
               const std::function<bool(const Pt3d &)> &a_visit) {
    const int steps = a_cubic ? 20 : 1;
    for (size_t i = 0; i + 1 < a_p.size(); ++i) {
        const Pt3d &p0 = a_p[i];
        const Pt3d &p1 = a_p[i + 1];
        const double h = gmXyDistance(p0, p1) / 3.0;
        const Pt3d c0 = p0 + Scaled(a_t[i], h);
        const Pt3d c1 = p1 - Scaled(a_t[i + 1], h);
        for (int k = 1; k <= steps; ++k) {
            if (k == steps) {
                if (!a_visit(p1))
                    return;
                continue;
            }
            const double u = static_cast<double>(k) / steps, v = 1.0 - u;
            const Pt3d b = Scaled(p0, v * v * v) + Scaled(c0, 3 * v * v * u) +
                           Scaled(c1, 3 * v * u * u) + Scaled(p1, u * u * u);
            if (!a_visit(b))
                return;
        }
    }
}

// The smallest number of segments growing geometrically from the first
// length by the ratio overall whose lengths sum to at least the total; 0
// above the cap.
int GradedSegmentCount(double a_first, double a_ratio, double a_total) {
    const auto reaches = [&](double a_n) {
        if (a_n <= 1.0)
            return a_first >= a_total;
        const double step = std::pow(a_ratio, 1.0 / (a_n - 1.0));
        const double sum =
            std::fabs(step - 1.0) < 1e-15 ? a_n : (std::pow(step, a_n) - 1.0) / (step - 1.0);
        return a_first * sum >= a_total;
    };
    if (reaches(1))
        return 1;
    double high = 2;
    while (!reaches(high)) {
        high *= 2;
        if (high > 2.0 * kMaxRedistributedSegments)
            return 0;
    }
    double low = high / 2;
    while (high - low > 1) {
        const double middle = std::floor((low + high) / 2);
        (reaches(middle) ? high : low) = middle;
    }
    return high > kMaxRedistributedSegments ? 0 : static_cast<int>(high);
}

bool RedistributeHalves(const std::vector<Pt3d> &a_points, std::vector<Pt3d> &a_out,
                        const int *a_count, const double *a_spacing, double a_bias, bool a_cubic,
                        double a_secondBias) {
    const double half = 0.5 * feGetPolylineLength2D(a_points);
    std::vector<Pt3d> first, second;
    double s = 0.0;
    bool split = false;
    for (size_t i = 0; i + 1 < a_points.size() && !split; ++i) {
        const double length = gmXyDistance(a_points[i], a_points[i + 1]);
        s += length;
        first.push_back(a_points[i]);
        if (std::fabs(s - half) <= 1e-6) {
            first.push_back(a_points[i + 1]);
            second.push_back(a_points[i + 1]);
            second.insert(second.end(), a_points.begin() + static_cast<long>(i) + 1,
                          a_points.end());
            second.erase(second.begin());
            split = true;
        } else if (s > half) {
            const double f = 1.0 - (s - half) / length;
            const Pt3d at = a_points[i] + Scaled(a_points[i + 1] - a_points[i], f);
            first.push_back(at);
            second.push_back(at);
            second.insert(second.end(), a_points.begin() + static_cast<long>(i) + 1,
                          a_points.end());
            split = true;
        }
    }
    if (!split)
        return false;
    const int halfCount = a_count ? (*a_count + 1) / 2 : 0;
    const double halfSpacing = a_spacing ? 0.99 * *a_spacing : 0.0;
    const int *count = a_count ? &halfCount : nullptr;
    const double *spacing = a_spacing ? &halfSpacing : nullptr;
    std::vector<Pt3d> firstOut, secondOut;
    if (!feiRedistributePoints(first, firstOut, count, spacing, a_bias, a_cubic, false, 1.0) ||
        !feiRedistributePoints(second, secondOut, count, spacing, 1.0 / a_secondBias, a_cubic,
                               false, 1.0))
        return false;
    a_out.assign(firstOut.begin(), firstOut.end() - 1);
    a_out.insert(a_out.end(), secondOut.begin(), secondOut.end());
    return true;
}

} // namespace

RedistributeSettings &feGetRedistributeSettings() {
    static RedistributeSettings settings;
    return settings;
}

void feiPlaceRedistributedPoints(const std::vector<Pt3d> &a_points, int a_segments,
                                 double a_curveLength, double a_bias, bool a_useCubicSpline,
                                 const std::vector<Pt3d> &a_tangents, std::vector<Pt3d> &a_out) {
    const int n = a_segments;
    if (n <= 1)
        return;
    const double x = a_bias > 1.0 ? 1.0 / a_bias : (a_bias <= 0.0 ? 0.01 : a_bias);
    const double d = std::pow(10.0, std::log10(x) / (n - 1));
    double e = 0.0;
    for (int k = 0; k < n; ++k)
        e += std::pow(d, k);
    std::vector<double> c(static_cast<size_t>(n) + 1, 0.0);
    for (int i = 1; i < n; ++i)
        c[static_cast<size_t>(i)] = c[static_cast<size_t>(i) - 1] + std::pow(d, i - 1) / e;
    c[static_cast<size_t>(n)] = 1.0;
    if (a_bias > 1.0) {
        for (int i = 0; i <= n - i; ++i) {
            const double low = c[static_cast<size_t>(i)];
            const double high = c[static_cast<size_t>(n - i)];
            c[static_cast<size_t>(i)] = 1.0 - high;
            c[static_cast<size_t>(n - i)] = 1.0 - low;
        }
    }
    double covered = 0.0;
    Pt3d previous = a_points.front();
    int j = 1;
    WalkCurve(a_points, a_tangents, a_useCubicSpline, [&](const Pt3d &a_sample) {
        const double r = gmXyDistance(previous, a_sample);
        while (j < n && r > 0.0 && c[static_cast<size_t>(j)] * a_curveLength <= covered + r) {
            const double f = (c[static_cast<size_t>(j)] * a_curveLength - covered) / r;
            a_out[static_cast<size_t>(j)] = previous + Scaled(a_sample - previous, f);
            ++j;
        }
        covered += r;
        previous = a_sample;
        return j < n;
    });
}

bool feiRedistributePoints(const std::vector<Pt3d> &a_points, std::vector<Pt3d> &a_out,
                           const int *a_count, const double *a_spacing, double a_bias,
                           bool a_useCubicSpline, bool a_useSecondBias, double a_secondBias) {
    if (a_useSecondBias)
        return RedistributeHalves(a_points, a_out, a_count, a_spacing, a_bias, a_useCubicSpline,
                                  a_secondBias);
    if (a_points.size() < 2)
        return false;
    std::vector<Pt3d> tangents;
    if (!CurveTangents(a_points, tangents))
        return false;
    double w = 0.0;
    Pt3d previous = a_points.front();
    WalkCurve(a_points, tangents, a_useCubicSpline, [&](const Pt3d &a_sample) {
        w += gmXyDistance(previous, a_sample);
        previous = a_sample;
        return true;
    });
    const bool closed = a_points.front() == a_points.back();
    double segments = 0.0;
    if (a_spacing) {
        segments = closed && *a_spacing * 2.5 > w ? 3.0 : std::trunc(w / *a_spacing + 0.5);
    } else if (a_count) {
        segments = closed && *a_count <= 3 ? 3.0 : *a_count;
    } else {
        return false;
    }
    // Fewer than one segment still joins the two ends.
    if (!(segments <= kMaxRedistributedSegments))
        return false;
    const int n = std::max(1, static_cast<int>(segments));
    a_out.assign(static_cast<size_t>(n) + 1, Pt3d());
    a_out.front() = a_points.front();
    a_out.back() = a_points.back();
    feiPlaceRedistributedPoints(a_points, n, w, a_bias, a_useCubicSpline, tangents, a_out);
    return true;
}

bool feRedistributeArcVertices(farcrec *a_arc, const int *a_count, const double *a_spacing,
                               double a_bias, bool a_useCubicSpline, bool a_useSecondBias,
                               double a_secondBias) {
    zyl::coveragerec *coverage = a_arc->coverage;
    double spacing = a_spacing ? *a_spacing : 0.0;
    if (a_spacing) {
        const int shown = zyl::LaCurrentHorizUnits();
        const zyl::LaCoordinateSystem *own =
            coverage && coverage->coordsys ? coverage->coordsys->CoordSys() : nullptr;
        const int stored = own ? own->HorizUnits() : shown;
        const auto angular = [](int a_code) { return a_code == 3 || a_code == 4; };
        if (shown != stored && (angular(shown) || angular(stored))) {
            gnShowMessage(gnMessageWarning,
                          "Unable to redistribute vertices on the arc.\n\nCheck that the "
                          "horizontal units of the display projection and object projection "
                          "match.",
                          false);
            return true;
        }
        zyl::laConvertLength(shown, stored, &spacing);
    }
    const zyl::LaTempCoordSys working(coverage ? coverage->coordsys : nullptr);
    std::vector<Pt3d> points;
    feGetArcPoints(a_arc, points, nullptr);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    std::vector<Pt3d> result;
    if (!feiRedistributePoints(points, result, a_count, a_spacing ? &spacing : nullptr, a_bias,
                               a_useCubicSpline, a_useSecondBias, a_secondBias))
        return false;
    const size_t interior = result.size() - 2;
    fpointptrrec *entry = a_arc->points;
    size_t written = 0;
    for (; entry && written < interior; entry = entry->next)
        entry->fpoint->location = result[++written];
    while (entry) {
        fpointptrrec *surplus = entry;
        entry = entry->next;
        fpointrec *vertex = surplus->fpoint;
        if (coverage)
            feDeleteVertex(&coverage->nodelist, vertex, a_arc, surplus);
        delete surplus;
    }
    for (size_t i = written + 1; i <= interior; ++i) {
        if (fpointrec *vertex =
                feInsertVertexOnArc(coverage, a_arc, static_cast<int>(i) - 1, result[i], false))
            vertex->location.z = result[i].z;
    }
    feComputeArcMidpoint(coverage, a_arc);
    return true;
}

bool feRedistributeArcMinMax(farcrec *a_arc, double a_maxLength, double a_minLength,
                             bool a_useCubicSpline) {
    if (!(a_minLength > 0.0) || !(a_maxLength > 0.0))
        return false;
    const double ratio = a_maxLength / a_minLength;
    const double length = feGetArcLength2D(a_arc);
    const int growing = GradedSegmentCount(a_minLength, ratio, length);
    const int shrinking = GradedSegmentCount(a_maxLength, 1.0 / ratio, length);
    if (growing == 0 || shrinking == 0)
        return false;
    const int count = (growing + shrinking) / 2;
    return feRedistributeArcVertices(a_arc, &count, nullptr, ratio, a_useCubicSpline, false, 1.0);
}

void feRedistributeSelectedArcs(zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    const RedistributeSettings &s = feGetRedistributeSettings();
    gnProgressBar progress;
    progress.Begin("Redistributing Vertices...", 0.01, 0.0);
    const double total = coverage->arclist.numfarcs;
    int visited = 0;
    for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next, ++visited) {
        progress.Update(visited / total);
        if (!arc->selected)
            continue;
        bool done = false;
        if (s.method == 0)
            done = feRedistributeArcVertices(arc, nullptr, &s.spacing, s.bias, s.useCubicSpline,
                                             s.useSecondBias, s.secondBias);
        else if (s.method == 1)
            done = feRedistributeArcVertices(arc, &s.segmentCount, nullptr, s.bias,
                                             s.useCubicSpline, s.useSecondBias, s.secondBias);
        else
            done = feRedistributeArcMinMax(arc, s.maxLength, s.minLength, s.useCubicSpline);
        if (!done) {
            gnShowMessage(gnMessageWarning,
                          "Error redistributing arc id: " + std::to_string(arc->id) +
                              ". This might be a invalid arc. One possible solution might be "
                              "to run a clean. 'Feature Objects->Clean...'",
                          false);
            break;
        }
    }
    progress.End();
}
