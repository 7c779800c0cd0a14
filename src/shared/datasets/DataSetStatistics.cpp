#include "shared/datasets/DataSetStatistics.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/Feature/fnIsValueActive.h"
#include "source/Main/frameCurrentModule.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The range of every step's values with their flag set (all without
// flags); the active step's range as well.
bool ScanDataSetStepRanges(const functionrec &dataset, bool vectors, int valueCount, int flagCount,
                           DataSetStatistics &statistics) {
    statistics.datasetMinimum = DBL_MAX;
    statistics.datasetMaximum = -DBL_MAX;
    const int active = dataset.GetActiveTimeStepIndex();
    std::vector<double> magnitudes;
    std::vector<unsigned char> flags;
    for (int index = 0; index < dataset.GetNumTimeSteps(); ++index) {
        if (!fnReadStepMagnitudes(dataset, index, vectors, valueCount, flagCount, magnitudes,
                                  flags))
            return false;
        double low = DBL_MAX;
        double high = -DBL_MAX;
        for (std::size_t k = 0; k < magnitudes.size(); ++k) {
            if (!flags.empty() && (k >= flags.size() || !flags[k]))
                continue;
            low = std::min(low, magnitudes[k]);
            high = std::max(high, magnitudes[k]);
        }
        statistics.datasetMinimum = std::min(statistics.datasetMinimum, low);
        statistics.datasetMaximum = std::max(statistics.datasetMaximum, high);
        if (index == active) {
            statistics.stepMinimum = low;
            statistics.stepMaximum = high;
        }
    }
    return true;
}

} // namespace

bool fnReadStepMagnitudes(const functionrec &dataset, int stepIndex, bool vectors, int valueCount,
                          int flagCount, std::vector<double> &magnitudes,
                          std::vector<unsigned char> &flags) {
    magnitudes.clear();
    flags.clear();
    const timesteprec *step = dataset.StepAt(stepIndex);
    if (!step)
        return false;
    if (vectors) {
        const std::vector<Pt3d> read =
            fnReadStepVectors(&dataset, step, valueCount, flagCount, flags);
        for (const Pt3d &v : read)
            magnitudes.push_back(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
        return !read.empty();
    }
    std::unique_ptr<unsigned char[]> stepFlags;
    const std::unique_ptr<float[]> values =
        fnReadStepValues(&dataset, step, valueCount, flagCount, &stepFlags);
    if (!values)
        return false;
    magnitudes.assign(values.get(), values.get() + valueCount);
    if (stepFlags)
        flags.assign(stepFlags.get(), stepFlags.get() + flagCount);
    return true;
}

void fnComputeStepStatistics(const std::vector<double> &magnitudes,
                             const std::vector<unsigned char> &flags, int module,
                             DataSetStatistics &statistics) {
    std::vector<double> active;
    for (std::size_t k = 0; k < magnitudes.size(); ++k)
        if (flags.empty() || fnIsValueActive(static_cast<int>(k), flags.data(), module))
            active.push_back(magnitudes[k]);
    statistics.valueCount = static_cast<int>(magnitudes.size());
    statistics.activeCount = static_cast<int>(active.size());
    statistics.mean = statistics.median = statistics.standardDeviation = 0;
    if (!magnitudes.empty()) {
        std::vector<double> sorted = magnitudes;
        const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
        std::nth_element(sorted.begin(), middle, sorted.end());
        statistics.median = *middle;
    }
    if (active.empty())
        return;
    double sum = 0;
    for (const double value : active)
        sum += value;
    statistics.mean = sum / static_cast<double>(active.size());
    if (active.size() < 2)
        return;
    double squares = 0;
    for (const double value : active)
        squares += (statistics.mean - value) * (statistics.mean - value);
    statistics.standardDeviation = std::sqrt(squares / static_cast<double>(active.size() - 1));
}

bool fnFillDataSetStatistics(functionrec &dataset, bool vectors, int valueCount, int flagCount,
                             DataSetStatistics &statistics) {
    fnGridScope scope;
    const fdgridrecord *grid = fnBeginGridScope(scope, false);
    const int module = frameGetCurrentModule();
    const int active = dataset.GetActiveTimeStepIndex();
    bool read = true;
    if (module == 6 && grid && grid->type == 1) {
        read = ScanDataSetStepRanges(dataset, vectors, valueCount, flagCount, statistics);
    } else {
        statistics.stepMinimum = dataset.GetTimeStepMin(active);
        statistics.stepMaximum = dataset.GetTimeStepMax(active);
        statistics.datasetMinimum = dataset.min;
        statistics.datasetMaximum = dataset.max;
    }
    std::vector<double> magnitudes;
    std::vector<unsigned char> flags;
    read = read &&
           fnReadStepMagnitudes(dataset, active, vectors, valueCount, flagCount, magnitudes, flags);
    if (read)
        fnComputeStepStatistics(magnitudes, flags, module, statistics);
    fnEndGridScope(scope);
    return read;
}

bool fnComputeHistogram(const std::vector<double> &magnitudes, double low, double high,
                        int &intervals, std::vector<double> &edges, std::vector<double> &counts) {
    const double tolerance = low > 1000000 ? 1e-6 : low > 1e-6 ? 1e-16 : 1e-37;
    const bool spread = std::fabs(high - low) >= tolerance;
    if (!spread || intervals < 1)
        intervals = 1;
    edges.resize(static_cast<std::size_t>(intervals) + 1);
    for (int i = 0; i < intervals; ++i)
        edges[i] = low + (high - low) / intervals * i;
    edges[intervals] = high;
    counts.assign(static_cast<std::size_t>(intervals), 0.0);
    for (const double value : magnitudes) {
        if (value < low || value > high)
            continue;
        if (value == high) {
            counts.back() += 1;
            continue;
        }
        for (int j = 0; j < intervals; ++j) {
            if (edges[j] <= value && value < edges[j + 1]) {
                counts[j] += 1;
                break;
            }
        }
    }
    return spread;
}
