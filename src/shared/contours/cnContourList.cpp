#include "shared/contours/cnContourList.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnJoinSegments.h"
#include "shared/general/gen_messages.h"

#include <algorithm>
#include <cmath>
#include <new>

bool cnCreateContourList(std::unique_ptr<ContourListRec> &list) {
    list.reset();
    try {
        list = std::make_unique<ContourListRec>();
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("cnInitializeContourListRecord");
        return false;
    }
    if (!cnFillContourListValues(*list)) {
        list.reset();
        return false;
    }
    return true;
}

bool cnFillContourListValues(ContourListRec &list) {
    list.values.clear();
    const std::vector<double> &levels = cnGetCurrentContourOptions()->values;
    if (levels.empty())
        return false;
    const auto [lowest, highest] = std::minmax_element(levels.begin(), levels.end());
    if (levels.size() > 1 && *highest - *lowest <= cnContourTolerance)
        return false;
    try {
        list.values.resize(levels.size());
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("cnCreateContourValues");
        return false;
    }
    for (std::size_t i = 0; i < levels.size(); ++i)
        list.values[i].level = levels[i];
    return true;
}

bool cnFindFirstContourValue(double low, double high, const ContourListRec &list, double &level,
                             double tolerance, int &index) {
    const auto &values = list.values;
    if (values.empty() || values.front().level > high + tolerance ||
        values.back().level < low - tolerance)
        return false;
    // The first level not below low by more than the tolerance: the one
    // within it of low when there is one, else the first above low.
    const auto first = std::partition_point(values.begin(), values.end(),
                                            [low, tolerance](const ContourListRec::Value &value) {
                                                return value.level < low - tolerance;
                                            });
    if (first->level > high + tolerance)
        return false;
    level = first->level;
    index = int(first - values.begin());
    return true;
}

void cnNewSegment(const Pt3d &pt1, const Pt3d &pt2, ContourListRec &list, int index) {
    std::vector<ContourListRec::Loop> &loops = list.values[std::size_t(index)].looplist;
    if (loops.empty()) {
        try {
            loops.emplace_back();
        } catch (const std::bad_alloc &) {
            gnReportOutOfMemory("cnNewLoop");
            return;
        }
    }
    try {
        loops.front().segments.push_back({pt1, pt2});
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("cnNewSegment");
    }
}

void cnSortContours(ContourListRec &list, double tolerance) {
    if (list.sorted)
        return;
    std::vector<Pt3d> segmentPoints;
    std::vector<std::vector<Pt3d>> lines;
    for (ContourListRec::Value &value : list.values) {
        segmentPoints.clear();
        for (const ContourListRec::Loop &loop : value.looplist)
            for (const ContourListRec::Segment &segment : loop.segments) {
                segmentPoints.push_back(segment.pt1);
                segmentPoints.push_back(segment.pt2);
            }
        cnJoinSegmentsIntoLoops(segmentPoints, lines, false, tolerance, false);
        value.looplist.clear();
        value.looplist.reserve(lines.size());
        for (std::vector<Pt3d> &line : lines) {
            ContourListRec::Loop loop;
            loop.closed = line.size() > 2 &&
                          std::fabs(line.front().x - line.back().x) <= tolerance &&
                          std::fabs(line.front().y - line.back().y) <= tolerance;
            loop.points = std::move(line);
            value.looplist.push_back(std::move(loop));
        }
    }
    list.sorted = true;
}

void cnLoopLength(ContourListRec::Loop &loop) {
    double length = 0.0;
    for (std::size_t i = 1; i < loop.points.size(); ++i) {
        const Pt3d &a = loop.points[i - 1];
        const Pt3d &b = loop.points[i];
        length += std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) +
                            (b.z - a.z) * (b.z - a.z));
    }
    loop.length = length;
}
