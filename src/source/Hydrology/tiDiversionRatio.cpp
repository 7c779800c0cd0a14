#include "source/Hydrology/tiDiversionRatio.h"

#include "shared/plot/xySeries.h"
#include "source/Hydrology/HydroTree.h"

#include <numeric>
#include <vector>

double tiDiversionRatio(const diversionrec &a_diversion) {
    std::vector<double> inflows, diverted;
    xyGetSeriesPoints(a_diversion.inflowSeries, inflows);
    const double inflow = std::accumulate(inflows.begin(), inflows.end(), 0.0);
    if (inflows.empty() || inflow <= 0)
        return 0;
    xyGetSeriesPoints(a_diversion.divertedSeries, diverted);
    return std::accumulate(diverted.begin(), diverted.end(), 0.0) / inflow;
}
