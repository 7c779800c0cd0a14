#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

class functionrec;
struct gagecurvegroup;
struct gagerec;

// Interpolation of transient datasets to the gages: inverse squared distance
// weights over the neighbours of each gage (the corners of the TIN triangle
// holding it, the corners of the grid cell holding it, or the cells around
// the grid node nearest to it), or the nearest neighbour alone by the
// interpolation method setting.

// w(k) = active(k) / d(k), with 1e10 for d(k) < 1e-20, divided by their sum
// (all 0 when the sum is 0). `distances` are squared; the activity of
// index k is fnIsValueActive under the module, 1 for all without flags.
void gaiComputeWeights(const std::vector<int> &indices, const std::vector<double> &distances,
                       const unsigned char *flags, int module, std::vector<double> &weights);
double gaiWeightedScalar(const std::vector<int> &indices, const float *values,
                         const std::vector<double> &weights);
Pt3d gaiWeightedVector(const std::vector<int> &indices, const std::vector<Pt3d> &vectors,
                       const std::vector<double> &weights);

// After a dataset of the active TIN (module 0) or the current 2-D grid
// (module 6) is read: a curve of it on every gage, each step read once for
// all gages. Nothing for a dataset of one step or of another object.
void gaInterpolateDataSetToGages(functionrec *dataset);
void gaiInterpolateTinDataSetToGage(gagerec *gage, functionrec *dataset, gagecurvegroup *group,
                                    bool scalar);
void gaiInterpolate2DGridDataSetToGage(gagerec *gage, functionrec *dataset, gagecurvegroup *group,
                                       bool scalar);
// The series of a scalar dataset of the current 2-D grid at the gage,
// without making a curve; both outputs are emptied first.
void gaiGet2DGridGageSeries(const gagerec &gage, functionrec *dataset, std::vector<double> &times,
                            std::vector<double> &values);
