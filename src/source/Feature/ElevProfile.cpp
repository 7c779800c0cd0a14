#include "source/Feature/ElevProfile.h"

#include <cmath>

namespace {

constexpr double elevProfileTolerance = 1e-6;
constexpr int elevProfileMaxRisePasses = 20;

} // namespace

Pt3d epMakeProfilePoint(double a_distance, double a_elevation) {
    return Pt3d(a_distance, a_elevation, a_elevation);
}

double epProfilePointDistance(const Pt3d &a_point) { return a_point.x; }

void epSmoothProfile(ElevProfile &a_profile) {
    const int n = int(a_profile.size());
    if (n < 3)
        return;
    bool changed = true;
    for (int pass = 0; changed && pass < elevProfileMaxRisePasses; ++pass) {
        changed = false;
        for (int j = 1; j < n - 1; ++j) {
            if (a_profile[j].z - a_profile[j - 1].z > elevProfileTolerance) {
                a_profile[j].z = (a_profile[j - 1].z + a_profile[j + 1].z) * 0.5;
                changed = true;
            }
        }
    }
    for (int j = 1; j < n - 1; ++j) {
        const double d1 = a_profile[j].x - a_profile[j - 1].x;
        const double d2 = a_profile[j + 1].x - a_profile[j].x;
        if (d1 + d2 == 0.0)
            continue; // three points at one distance have no chord
        const double chord = (d2 * a_profile[j - 1].z + d1 * a_profile[j + 1].z) / (d1 + d2);
        if (a_profile[j].z - chord > elevProfileTolerance ||
            std::fabs(chord - a_profile[j].z) <= elevProfileTolerance)
            a_profile[j].z = chord;
    }
}

void epInterpolateBetweenSelected(ElevProfile &a_profile,
                                  const std::function<bool(int)> &a_isSelected) {
    const int n = int(a_profile.size());
    int anchor = -1;
    int next = -1;
    double slope = 0.0;
    for (int i = 0; i < n; ++i) {
        if (a_isSelected(i)) {
            anchor = i;
            next = -1;
            for (int j = i + 1; j < n && next == -1; ++j)
                if (a_isSelected(j))
                    next = j;
            // Points at one distance would divide by zero: they take the anchor's z.
            const double run = next == -1 ? 0.0 : a_profile[i].x - a_profile[next].x;
            slope = run != 0.0 ? (a_profile[i].z - a_profile[next].z) / run : 0.0;
        } else if (anchor != -1 && next != -1 && i < next) {
            a_profile[i].z = a_profile[anchor].z + (a_profile[i].x - a_profile[anchor].x) * slope;
        }
    }
}
