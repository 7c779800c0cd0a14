#pragma once
// What the Redistribute Vertices dialog shows: the figures of the selected
// arcs it starts from, and which value controls each method uses.
#include "shared/feature/fline.h"

#include <string>
#include <utility>
#include <vector>

struct RedistributeArcStatistics {
    int selectedArcs = 0;
    bool anyClosed = false;
    int totalSegments = 0;
    // Plan lengths.
    double totalLength = 0.0;
    double minSegment;
    double maxSegment;

    RedistributeArcStatistics();
    double AverageSegment() const { return totalLength / totalSegments; }
};
// Over the selected arcs of the coverage (null: the active one).
RedistributeArcStatistics feRedistributeArcStatistics(zyl::coveragerec *a_coverage);
// The label and value texts of the statistics grid, row by row.
std::vector<std::pair<std::string, std::string>>
feRedistributeStatisticsRows(const RedistributeArcStatistics &a_statistics);

// Which value controls a method shows, and the texts of its four captions.
struct RedistributeMethodView {
    bool spacing = false;
    bool segmentCount = false;
    bool minLength = false;
    bool bias = false;
    bool secondBias = false;
    bool maxLength = false;
    const char *firstCaption = "";
    const char *secondCaption = "";
    const char *biasRange = "";
    const char *secondBiasRange = "";
};
// Method 0 specified spacing, 1 number of segments, 2 minimum and maximum.
RedistributeMethodView feRedistributeMethodView(int a_method);
