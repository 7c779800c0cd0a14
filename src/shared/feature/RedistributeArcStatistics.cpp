#include "shared/feature/RedistributeArcStatistics.h"

#include "Shared1/num_util/NumberToString.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <limits>

RedistributeArcStatistics::RedistributeArcStatistics()
    : minSegment(std::numeric_limits<double>::max()),
      maxSegment(-std::numeric_limits<double>::max()) {}

RedistributeArcStatistics feRedistributeArcStatistics(zyl::coveragerec *a_coverage) {
    RedistributeArcStatistics statistics;
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    for (const farcrec *arc = coverage ? coverage->arclist.list : nullptr; arc; arc = arc->next) {
        if (!arc->selected)
            continue;
        ++statistics.selectedArcs;
        statistics.anyClosed = statistics.anyClosed || arc->node[0] == arc->node[1];
        std::vector<Pt3d> points;
        feGetArcPoints(arc, points, nullptr);
        for (size_t k = 0; k + 1 < points.size(); ++k) {
            const double length = gmXyDistance(points[k], points[k + 1]);
            statistics.totalLength += length;
            statistics.minSegment = std::min(statistics.minSegment, length);
            statistics.maxSegment = std::max(statistics.maxSegment, length);
        }
        statistics.totalSegments += static_cast<int>(points.size()) - 1;
    }
    return statistics;
}

std::vector<std::pair<std::string, std::string>>
feRedistributeStatisticsRows(const RedistributeArcStatistics &a_statistics) {
    const auto real = [](double a_value) {
        return zyl::NumberToCString(a_value, -1, 15, 0).ToStdString();
    };
    return {{"Number of Selected Arcs", std::to_string(a_statistics.selectedArcs)},
            {"Total Number of Segments", std::to_string(a_statistics.totalSegments)},
            {"Total Arc Length(s)", real(a_statistics.totalLength)},
            {"Segment Lengths:", ""},
            {"        Minimum", real(a_statistics.minSegment)},
            {"        Average", real(a_statistics.AverageSegment())},
            {"        Maximum", real(a_statistics.maxSegment)}};
}

RedistributeMethodView feRedistributeMethodView(int a_method) {
    RedistributeMethodView view;
    if (a_method == 2) {
        view.minLength = view.maxLength = true;
        view.firstCaption = "Min length:";
        view.secondCaption = "Max length:";
        return view;
    }
    view.spacing = a_method == 0;
    view.segmentCount = a_method == 1;
    view.bias = view.secondBias = true;
    view.firstCaption = a_method == 0 ? "Average spacing:" : "Number of segments:";
    view.secondCaption = "Bias:";
    view.biasRange = view.secondBiasRange = "(0.01 to 100.0)";
    return view;
}
