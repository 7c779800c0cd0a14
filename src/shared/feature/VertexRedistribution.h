#pragma once
// Replacing the vertices of arcs by an evenly or geometrically graded set:
// by average spacing, by number of segments, or by minimum and maximum
// segment length, optionally on a smooth curve through the old points. The
// nodes never move.
#include "shared/feature/fline.h"

#include <vector>

// The choices of the redistribution command, kept while the program runs.
struct RedistributeSettings {
    // 0 specified spacing, 1 number of segments, 2 minimum and maximum.
    int method = 0;
    bool useCubicSpline = false;
    bool useSecondBias = false;
    int segmentCount = 0;
    // In display units.
    double spacing = 0.0;
    // The last segment's length over the first's.
    double bias = 1.0;
    double secondBias = 1.0;
    double minLength = 0.0;
    double maxLength = 0.0;
};
RedistributeSettings &feGetRedistributeSettings();

// More segments than this are refused.
inline constexpr int kMaxRedistributedSegments = 10000000;

// Exactly one of count and spacing is given. False on failure, the arc
// unchanged; true also when units that cannot be converted were reported.
bool feRedistributeArcVertices(farcrec *a_arc, const int *a_count, const double *a_spacing,
                               double a_bias, bool a_useCubicSpline, bool a_useSecondBias,
                               double a_secondBias);
// As many segments as growing from the minimum to the maximum length and
// shrinking back take on average, graded by their ratio.
bool feRedistributeArcMinMax(farcrec *a_arc, double a_maxLength, double a_minLength,
                             bool a_useCubicSpline);
// The selected arcs of the coverage (null: the active one) by the stored
// settings; stops at the first failure with a warning naming the arc.
void feRedistributeSelectedArcs(zyl::coveragerec *a_coverage);

bool feiRedistributePoints(const std::vector<Pt3d> &a_points, std::vector<Pt3d> &a_out,
                           const int *a_count, const double *a_spacing, double a_bias,
                           bool a_useCubicSpline, bool a_useSecondBias, double a_secondBias);
void feiPlaceRedistributedPoints(const std::vector<Pt3d> &a_points, int a_segments,
                                 double a_curveLength, double a_bias, bool a_useCubicSpline,
                                 const std::vector<Pt3d> &a_tangents, std::vector<Pt3d> &a_out);
