#include "source/display/dpBasinLabels.h"

#include "Shared1/util/StringPrintf.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flStreamSegment.h"
#include "source/display/dpBasinLabelAttributes.h"
#include "source/display/dpScreenGeometry.h"
#include "source/terrain/tin/DisplayUnits.h"

#include <cmath>

namespace {

constexpr double kLeaderHeadLength = 25;
constexpr double kLeaderHeadHalfWidth = 5;

struct BasinLabelLine {
    const zyl::displayattribute *shown;
    const char *format;
    double DrainageUnit::*value;
    dpLabelUnit unit;
};

// The lines that need the basin-data mark, in their order.
const BasinLabelLine kComputedBasinLines[] = {
    {&g_basinareasatt, " A=%1.2f ", &DrainageUnit::area, dpLabelUnit::BasinArea},
    {&g_basinslopesatt, " BS=%1.4f ", &DrainageUnit::slope, dpLabelUnit::Slope},
    {&g_overlanddistancesatt, " AOFD=%1.2f ", &DrainageUnit::averageOverlandFlowDistance,
     dpLabelUnit::Distance},
    {&g_basinaspectatt, " NF=%1.2f ", &DrainageUnit::northFacing, dpLabelUnit::None},
    {&g_basinaspectatt, " SF=%1.2f ", &DrainageUnit::southFacing, dpLabelUnit::None},
    {&g_basinlengthsatt, " L=%1.2f ", &DrainageUnit::length, dpLabelUnit::Distance},
    {&g_basinperimtersatt, " P=%1.2f ", &DrainageUnit::perimeter, dpLabelUnit::Distance},
    {&g_basinshapesatt, " Shape=%1.2f ", &DrainageUnit::shapeFactor, dpLabelUnit::ShapeFactor},
    {&g_basinsinuosityatt, " Sin=%1.2f ", &DrainageUnit::sinuosity, dpLabelUnit::Sinuosity},
    {&g_basinelevationatt, " AVEL=%1.2f ", &DrainageUnit::averageElevation, dpLabelUnit::Elevation},
    {&g_maxflowdistanceatt, " MFD=%1.2f ", &DrainageUnit::maxFlowDistance, dpLabelUnit::Distance},
    {&g_maxflowslopeatt, " MFS=%1.4f ", &DrainageUnit::maxFlowSlope, dpLabelUnit::Slope},
    {&g_maxstreamlengthatt, " MSL=%1.2f ", &DrainageUnit::maxStreamLength, dpLabelUnit::Distance},
    {&g_maxstreamslopeatt, " MSS=%1.4f ", &DrainageUnit::maxStreamSlope, dpLabelUnit::Slope},
    {&g_centroidtomfdistanceatt, " CTOSTR=%1.2f ", &DrainageUnit::centroidToMaxFlowPathDistance,
     dpLabelUnit::Distance},
    {&g_centroidmfdstreamdistanceatt, " CSD=%1.2f ", &DrainageUnit::centroidStreamDistance,
     dpLabelUnit::Distance},
    {&g_centroidslopemfdsdatt, " CSS=%1.4f ", &DrainageUnit::centroidStreamSlope,
     dpLabelUnit::Slope},
};

std::string BasinValueLine(const char *format, double value, dpLabelUnit unit) {
    std::string line;
    StringPrintf(line, format, PrintfArg(value));
    if (g_showunitsatt.on)
        line += dpLabelUnitText(unit);
    return line;
}

} // namespace

std::string dpLabelUnitText(dpLabelUnit unit) {
    const int distance = displayDistanceUnits;
    const bool metric = distance == 1 || distance == 2;
    const bool imperial = distance == 0 || distance == 3;
    switch (unit) {
    case dpLabelUnit::Distance: {
        static const char *const texts[] = {"ft ", "m ", "km ", "mi "};
        return distance >= 0 && distance <= 3 ? texts[distance] : "";
    }
    case dpLabelUnit::BasinArea:
        return GetAreaUnitsText(displayAreaUnits);
    case dpLabelUnit::Slope:
        return imperial ? "ft/ft " : metric ? "m/m " : "";
    case dpLabelUnit::ShapeFactor:
        return "mi^2/mi^2 ";
    case dpLabelUnit::Sinuosity:
        return "(MSL/L) ";
    case dpLabelUnit::Elevation:
        return imperial ? "ft " : metric ? "m " : "";
    case dpLabelUnit::RainfallDepth: {
        const HydroTree *tree = tiGetActiveTree();
        return tree && tree->metricDepth ? "mm " : "in ";
    }
    case dpLabelUnit::None:
        break;
    }
    return "";
}

std::vector<std::string> dpBasinLabelLines(const DrainageUnit &basin, bool basinDataMark) {
    std::vector<std::string> lines;
    if (g_basinidsatt.on) {
        std::string line;
        StringPrintf(line, " ID=%d ", PrintfArg(static_cast<int>(basin.id)));
        lines.push_back(line);
    }
    if (g_basinnameatt.on)
        lines.push_back(basin.name);
    if (g_cnatt.on)
        lines.push_back(BasinValueLine(" CN=%1.1f ", basin.curveNumber, dpLabelUnit::None));
    if (g_averageprecipatt.on)
        lines.push_back(
            BasinValueLine(" P=%1.1f ", basin.averagePrecipitation, dpLabelUnit::RainfallDepth));
    if (g_showbasinrunoffcoefficients)
        lines.push_back(BasinValueLine(" RC=%1.1f ", basin.runoffCoefficient, dpLabelUnit::None));
    if (!basinDataMark)
        return lines;
    for (const BasinLabelLine &entry : kComputedBasinLines)
        if (entry.shown->on)
            lines.push_back(BasinValueLine(entry.format, basin.*entry.value, entry.unit));
    return lines;
}

std::vector<dpScreenLabel> dpBasinLabelBlock(const DrainageUnit &basin, bool basinDataMark,
                                             float dummyWidth, float lineHeight) {
    Pt3d centroid, anchor;
    dpBasinScreenPoints(basin, centroid, anchor);
    std::vector<dpScreenLabel> block;
    const int dx = -(static_cast<int>(dummyWidth) / 2);
    double down = lineHeight / 2;
    for (std::string &text : dpBasinLabelLines(basin, basinDataMark)) {
        dpScreenLabel label;
        label.text = std::move(text);
        label.anchor = anchor;
        label.dx = dx;
        label.dy = -static_cast<int>(std::lround(down));
        block.push_back(std::move(label));
        down += lineHeight;
    }
    return block;
}

std::vector<dpScreenLabel> dpStreamLabel(const flStreamSegment &segment, float lineHeight) {
    std::vector<dpScreenLabel> lines;
    const Pt3d anchor = dpWorldToScreenPoint(segment.labelPos);
    if (g_streamlengthsatt.on)
        lines.push_back(
            {BasinValueLine(" SL=%1.2f ", segment.length, dpLabelUnit::Distance), anchor});
    if (g_streamslopesatt.on) {
        dpScreenLabel slope{BasinValueLine(" SS=%1.4f ", segment.slope, dpLabelUnit::Slope),
                            anchor};
        if (!lines.empty())
            slope.dy = -static_cast<int>(std::lround(lineHeight));
        lines.push_back(std::move(slope));
    }
    return lines;
}

dpLeaderArrow dpBasinLeaderArrow(const Pt3d &centroid, const Pt3d &label) {
    dpLeaderArrow arrow;
    arrow.from = centroid;
    arrow.to = label;
    if (!(std::hypot(label.x - centroid.x, label.y - centroid.y) > kLeaderHeadLength))
        return arrow;
    // The head points from the label back to the centroid.
    Pt2d left, right;
    dpArrowBaseCorners(Pt2d(label.x, label.y), Pt2d(centroid.x, centroid.y), kLeaderHeadLength,
                       kLeaderHeadHalfWidth, left, right);
    arrow.hasHead = true;
    arrow.tip = centroid;
    arrow.corner1 = Pt3d(right.x, right.y, 0);
    arrow.corner2 = Pt3d(left.x, left.y, 0);
    return arrow;
}

void dpBasinScreenPoints(const DrainageUnit &basin, Pt3d &centroid, Pt3d &label) {
    centroid = dpWorldToScreenPoint(basin.iconPos);
    label = dpWorldToScreenPoint(basin.hasLabelPos ? basin.labelPos : basin.iconPos);
}
