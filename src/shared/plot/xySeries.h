#pragma once
// The XY series the plots and the hydrologic tree's rating tables share,
// each known by the id it was given when added.
#include <utility>
#include <vector>

// Adds a series of (x, y) points; its id goes back.
int xyAddSeries(const std::vector<std::pair<double, double>> &a_points);
// The second coordinates of the series' points; none for an unknown id.
void xyGetSeriesPoints(int a_series, std::vector<double> &a_values);
// Forgets every series (a new project).
void xyClearSeries();
