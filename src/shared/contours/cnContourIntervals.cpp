#include "shared/contours/cnContourIntervals.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnContourValues.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gen_messages.h"
#include "source/Main/frameCurrentModule.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/dem/DemServices.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <cmath>

int cnCurrentValueIndex = 0;
bool cnBoldContour = false;

bool cnIsEveryNthLevel(int index, int start, int every) {
    every = std::max(every, 1);
    return (index + every - start + 1) % every == 0;
}

bool cnIsBoldLevel(const cnContourOptions &options, int index) {
    return options.bold && cnIsEveryNthLevel(index, options.boldstart, options.boldevery);
}

void cnUpdateContourIntervals(cnContourOptions *options) {
    if (!options || options->intervaltype == 2)
        return;
    if (dmHaveActiveDem() && options == cnGetGlobalContourOptions()) {
        const DemElevationRange range = dmGetElevationRange();
        options->datamin = range.min;
        options->datamax = range.max;
    }
    if (options->intervaltype == 0)
        cnValuesByNumber(*options, options->numinterval);
    else if (options->intervaltype == 1)
        cnValuesBySpecifiedInterval(*options);
    cnContourTolerance = (options->datamax - options->datamin) / 1e9;
}

namespace {

// Powers of ten from the largest not above the range's near end to the
// smallest above it not below its far end; lines leave out the last.
bool cnLogScaleValues(cnContourOptions &options, double low, double high) {
    const bool mirrored = !(high > 0);
    const double a = mirrored ? -high : low;
    const double b = mirrored ? -low : high;
    if (!(a > 0) || !(b >= a) || !std::isfinite(b))
        return false;
    int first = int(std::floor(std::log10(a)));
    if (std::pow(10.0, first) > a)
        --first;
    else if (std::pow(10.0, first + 1) <= a)
        ++first;
    int last = int(std::ceil(std::log10(b)));
    if (std::pow(10.0, last) < b)
        ++last;
    else if (std::pow(10.0, last - 1) >= b)
        --last;
    last = std::max(last, first + 1);
    const int powers = last - first + 1;
    const int count = options.contourmethod == 0 ? powers - 1 : powers;
    options.values.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        options.values[std::size_t(i)] = std::pow(10.0, first + i);
    if (mirrored) {
        for (double &value : options.values)
            value = -value;
        std::reverse(options.values.begin(), options.values.end());
    }
    return true;
}

// The number of values a dataset of the module's active object holds; 0
// for another module.
int cnModuleValueCount(int module) {
    switch (module) {
    case 0:
        return tnGetActiveTin() ? tnGetActiveTin()->vertices.count : 0;
    case 6: {
        int cells = 0;
        int nodes = 0;
        fdGetNumCellsAndNodes(fdCurrentGrid, cells, nodes);
        return fdCurrentGrid && fdCurrentGrid->type == 1 ? cells : nodes;
    }
    case 7:
        return scActiveScatterSet ? scActiveScatterSet->vertices.count : 0;
    default:
        return 0;
    }
}

bool cnQuantileValues(cnContourOptions &options, int count) {
    const int module = frameGetCurrentModule();
    FunctionList *scalars = nullptr;
    FunctionList *vectors = nullptr;
    fnGetActiveFunctionLists(&scalars, &vectors, module);
    functionrec *dataset = scalars ? scalars->GetActiveFunction() : nullptr;
    if (!dataset) {
        gnShowMessage(gnMessageError, "Quantile method failed due to a lack of scalar data.",
                      false);
        return false;
    }
    const int valueCount = cnModuleValueCount(module);
    if (valueCount < 1 || count < 1)
        return false;
    std::vector<float> values;
    std::vector<unsigned char> flags;
    if (!dataset->GetValues(dataset->GetActiveTimeStepIndex(), values, flags, &valueCount,
                            &valueCount) ||
        values.empty())
        return false;
    std::sort(values.begin(), values.end());
    const std::size_t m = values.size();
    const std::size_t h = m / std::size_t(count);
    const bool lines = options.contourmethod == 0;
    const std::size_t first = lines ? (m - h * std::size_t(count - 1)) / 2 : 0;
    options.values.resize(std::size_t(lines ? count : count + 1));
    for (std::size_t i = 0; i < options.values.size(); ++i)
        options.values[i] = values[std::min(first + i * h, m - 1)];
    return true;
}

} // namespace

bool cnPopulateContourValues(cnContourOptions &options, int method, int &count, double low,
                             double high) {
    switch (method) {
    case 1:
        cnValuesByNumber(options, count);
        return true;
    case 2:
        return cnLogScaleValues(options, low, high);
    case 3:
        return cnQuantileValues(options, count);
    default:
        return false;
    }
}

bool cnIsLogScaleRange(double minimum, double maximum) {
    return (minimum > 0 && maximum > 0) || (minimum < 0 && maximum < 0);
}
