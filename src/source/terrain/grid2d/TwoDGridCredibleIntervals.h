#pragma once

#include <vector>

class fdgridrecord;
class functionrec;

// The confidence level, in percent, of the credible intervals; 95 at start.
extern int credibleIntervalLevel;

namespace TwoDGridCredibleIntervals {

// The sample standard deviation of the values about their mean; 0 for fewer
// than two values.
double SampleStdDev(const std::vector<float> &values, double mean);

// Summarises several scalar datasets of one 2-D grid, cell by cell and step
// by step, into three new datasets: the lower bound, the mean and the upper
// bound of a normal-theory interval at `credibleIntervalLevel`.
class ECredibleIntervalsGenerator {
  public:
    ECredibleIntervalsGenerator() = default;
    virtual ~ECredibleIntervalsGenerator() = default;
    ECredibleIntervalsGenerator(const ECredibleIntervalsGenerator &) = delete;
    ECredibleIntervalsGenerator &operator=(const ECredibleIntervalsGenerator &) = delete;

    // True when the three datasets were stored on the grid.
    bool Run();
    bool GatherTimeStepValues();
    bool BuildCellSamples();
    bool ComputeCellIntervals();
    // The step ranges of the series 0 lower, 1 mean, 2 upper; other values
    // only empty the ranges.
    void ComputeValueRanges(int series);
    bool StoreResultDatasets();
    double UpperBound(const std::vector<float> &sample) const;
    double LowerBound(const std::vector<float> &sample) const;

    std::vector<functionrec *> inputDatasets;
    std::vector<std::vector<float>> stepValues;
    std::vector<std::vector<float>> cellSamples;
    std::vector<std::vector<float>> lowerSeries;
    std::vector<std::vector<float>> meanSeries;
    std::vector<std::vector<float>> upperSeries;
    std::vector<unsigned char> activity;
    std::vector<float> seriesMin;
    std::vector<float> seriesMax;
    int timeIndex = -1;
    fdgridrecord *grid = nullptr;

  private:
    // The half-width of the interval about the sample's mean; 0 where the
    // level gives no usable quantile or the sample no spread.
    double HalfWidth(const std::vector<float> &sample) const;
};

} // namespace TwoDGridCredibleIntervals
