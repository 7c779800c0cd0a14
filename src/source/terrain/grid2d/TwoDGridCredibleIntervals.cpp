#include "source/terrain/grid2d/TwoDGridCredibleIntervals.h"

#include "Shared1/util/StringPrintf.h"
#include "shared/datasets/DatasetsFromVectors.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gen_numbers.h"
#include "source/terrain/grid2d/fdGridGeometry.h"

#include <cmath>
#include <string>

int credibleIntervalLevel = 95;

namespace TwoDGridCredibleIntervals {

namespace {

double SampleMean(const std::vector<float> &sample) {
    double sum = 0;
    for (const float value : sample)
        sum += value;
    return sample.empty() ? 0.0 : sum / static_cast<double>(sample.size());
}

} // namespace

double SampleStdDev(const std::vector<float> &values, double mean) {
    if (values.size() < 2)
        return 0;
    double sum = 0;
    for (const float value : values)
        sum += (mean - value) * (mean - value);
    return std::sqrt(sum / static_cast<double>(values.size() - 1));
}

bool ECredibleIntervalsGenerator::Run() {
    if (inputDatasets.empty())
        return false;
    std::vector<double> times;
    inputDatasets.front()->GetTimes(times);
    for (timeIndex = 0; timeIndex < static_cast<int>(times.size()); ++timeIndex)
        if (!GatherTimeStepValues() || !BuildCellSamples() || !ComputeCellIntervals())
            return false;
    return StoreResultDatasets();
}

bool ECredibleIntervalsGenerator::GatherTimeStepValues() {
    if (!grid)
        return false;
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(grid, cells, nodes);
    stepValues.clear();
    for (const functionrec *dataset : inputDatasets) {
        std::unique_ptr<unsigned char[]> flags;
        const timesteprec *step = dataset->StepAt(timeIndex);
        const std::unique_ptr<float[]> values =
            step ? fnReadStepValues(dataset, step, cells, cells, &flags) : nullptr;
        if (!values) {
            const std::string name = dataset->GetNameStd();
            std::string text;
            StringPrintf(text,
                         "Unable to store all datasets at time %d.  Check dataset %s to make sure "
                         "it is valid.",
                         PrintfArg(timeIndex), PrintfArg(&name));
            gnShowMessage(gnMessageInformation, text, false);
            return false;
        }
        // A dataset without activity leaves every cell active.
        activity.assign(static_cast<std::size_t>(cells), 1);
        if (flags)
            activity.assign(flags.get(), flags.get() + cells);
        stepValues.emplace_back(values.get(), values.get() + cells);
    }
    return true;
}

bool ECredibleIntervalsGenerator::BuildCellSamples() {
    cellSamples.clear();
    if (stepValues.empty() || stepValues.front().empty())
        return true;
    const std::size_t count = stepValues.front().size();
    for (std::size_t cell = 0; cell < count; ++cell) {
        std::vector<float> sample;
        for (std::size_t dataset = 0; dataset < stepValues.size(); ++dataset) {
            if (cell >= stepValues[dataset].size()) {
                std::string text;
                StringPrintf(text,
                             "The dataset with index %d does not have the correct number of "
                             "values.  Check this dataset to make sure the number of values "
                             "matches the number of values on the other datasets.",
                             PrintfArg(static_cast<int>(dataset) + 1));
                gnShowMessage(gnMessageInformation, text, false);
                return false;
            }
            sample.push_back(stepValues[dataset][cell]);
        }
        cellSamples.push_back(std::move(sample));
    }
    return true;
}

double ECredibleIntervalsGenerator::HalfWidth(const std::vector<float> &sample) const {
    const double z = gnNormalZForConfidence(credibleIntervalLevel);
    // One value has no spread: its bounds are the value itself.
    if (!(z >= 1.3e-5 && z <= 4.41) || sample.size() < 2)
        return 0;
    const double deviation = SampleStdDev(sample, SampleMean(sample));
    return z * deviation / std::sqrt(static_cast<double>(sample.size() - 1));
}

double ECredibleIntervalsGenerator::UpperBound(const std::vector<float> &sample) const {
    return SampleMean(sample) + HalfWidth(sample);
}

double ECredibleIntervalsGenerator::LowerBound(const std::vector<float> &sample) const {
    return SampleMean(sample) - HalfWidth(sample);
}

bool ECredibleIntervalsGenerator::ComputeCellIntervals() {
    std::vector<float> lower(cellSamples.size(), 0.0f);
    std::vector<float> mean(cellSamples.size(), 0.0f);
    std::vector<float> upper(cellSamples.size(), 0.0f);
    for (std::size_t cell = 0; cell < cellSamples.size(); ++cell) {
        if (cell < activity.size() && activity[cell] == 0)
            continue;
        lower[cell] = static_cast<float>(LowerBound(cellSamples[cell]));
        mean[cell] = static_cast<float>(SampleMean(cellSamples[cell]));
        upper[cell] = static_cast<float>(UpperBound(cellSamples[cell]));
    }
    lowerSeries.push_back(std::move(lower));
    meanSeries.push_back(std::move(mean));
    upperSeries.push_back(std::move(upper));
    return true;
}

void ECredibleIntervalsGenerator::ComputeValueRanges(int series) {
    seriesMin.clear();
    seriesMax.clear();
    const std::vector<std::vector<float>> *chosen = series == 0   ? &lowerSeries
                                                    : series == 1 ? &meanSeries
                                                    : series == 2 ? &upperSeries
                                                                  : nullptr;
    if (chosen)
        fnStepRanges(*chosen, seriesMin, seriesMax);
}

bool ECredibleIntervalsGenerator::StoreResultDatasets() {
    if (!grid || inputDatasets.empty())
        return false;
    std::vector<double> times;
    inputDatasets.front()->GetTimes(times);
    const std::vector<std::vector<unsigned char>> activitySeries(times.size(), activity);
    const bool named = credibleIntervalLevel >= 1 && credibleIntervalLevel <= 99;
    const std::string level = std::to_string(credibleIntervalLevel);
    const std::pair<const char *, const std::vector<std::vector<float>> *> results[] = {
        {"LowerBounds_", &lowerSeries}, {"Mean_", &meanSeries}, {"UpperBounds_", &upperSeries}};
    for (int series = 0; series < 3; ++series) {
        ComputeValueRanges(series);
        fnCreateFunctionFromVector(*results[series].second,
                                   named ? results[series].first + level : std::string(),
                                   &grid->scalarlist, grid->ncellsx * grid->ncellsy, seriesMin,
                                   seriesMax, times, 6, &activitySeries, grid->treeitem);
    }
    return true;
}

} // namespace TwoDGridCredibleIntervals
