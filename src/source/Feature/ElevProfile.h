#pragma once
// Elevation profiles: points along a path with their distance (x), their
// elevation as built (y) and their elevation as the user edited it (z).
#include "zylng/geometry/Pt.h"

#include <functional>
#include <vector>

using ElevProfile = std::vector<Pt3d>;

// A point at the distance with both elevations set to the elevation.
Pt3d epMakeProfilePoint(double a_distance, double a_elevation);
double epProfilePointDistance(const Pt3d &a_point);
// Lowers the edited elevations of the interior points: first, up to 20
// passes flatten every rise by averaging the neighbours; then every point
// above the chord of its neighbours (or on it) is put onto the chord.
void epSmoothProfile(ElevProfile &a_profile);
// Puts the points between successive selected points onto the straight line
// through them; selected points and points outside them keep their z.
void epInterpolateBetweenSelected(ElevProfile &a_profile,
                                  const std::function<bool(int)> &a_isSelected);
