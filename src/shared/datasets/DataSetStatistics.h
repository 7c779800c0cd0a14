#pragma once

#include <vector>

class functionrec;

// The statistics and the histogram that the dataset information dialog
// shows for a dataset's active time step.

struct DataSetStatistics {
    double stepMinimum = 0;
    double stepMaximum = 0;
    double datasetMinimum = 0;
    double datasetMaximum = 0;
    // Active values of the step; mean and deviation are shown only when
    // there is one, the median only for scalars with values.
    int activeCount = 0;
    int valueCount = 0;
    double mean = 0;
    double median = 0;
    double standardDeviation = 0;
};

// One value per index of a step: the scalar values, or the vector lengths.
// False when the step cannot be read (for vectors: no vector).
bool fnReadStepMagnitudes(const functionrec &dataset, int stepIndex, bool vectors, int valueCount,
                          int flagCount, std::vector<double> &magnitudes,
                          std::vector<unsigned char> &flags);

// Mean and standard deviation over the active values (all without flags,
// else by fnIsValueActive under the module); the median over every value,
// the upper middle one of an even count.
void fnComputeStepStatistics(const std::vector<double> &magnitudes,
                             const std::vector<unsigned char> &flags, int module,
                             DataSetStatistics &statistics);

// Reads the active step and fills the statistics and both ranges. On a
// cell-centred current 2-D grid (module 6) the ranges are found from the
// active values of every step; otherwise they are the stored ones. False
// when a read fails.
bool fnFillDataSetStatistics(functionrec &dataset, bool vectors, int valueCount, int flagCount,
                             DataSetStatistics &statistics);

// `intervals` + 1 edges from `low` to `high` and the number of values in
// each interval, the top edge counting in the last one. A range narrower
// than the tolerance of its size gives one interval; so does an interval
// count below 1. False when the range was collapsed into one interval.
bool fnComputeHistogram(const std::vector<double> &magnitudes, double low, double high,
                        int &intervals, std::vector<double> &edges, std::vector<double> &counts);
