#include "source/display/dpDisplayFlags.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kLastDisplayFlag = 113;

struct DisplayMarks {
    std::set<int> requested;
    bool rebuildAll = false;
    bool redrawNeeded = false;
    bool treeRelayout = false;
    // Lists absent here are dirty: every mark starts set.
    std::map<std::string, bool, std::less<>> listDirty;
};

DisplayMarks &Marks() {
    static DisplayMarks marks;
    return marks;
}

// The lists each single or multi-mark flag marks.
const std::map<int, std::vector<const char *>> &ListsOfFlag() {
    static const std::vector<const char *> legends = {
        "tinlegend",          "DEMLegend",     "2DGridLegend",   "ScatterLegend",
        "FlowDistanceLegend", "LandUseLegend", "SoilGroupLegend"};
    static const std::map<int, std::vector<const char *>> table = {
        {1, {"DEM Contours"}},
        {2, {"DemSoilTypeGrid"}},
        {3, {"DemLandUseGrid"}},
        {4, {"DemRainfallGrid"}},
        {5, {"FillDemDrainageBasins"}},
        {6, {"DEMNodataCells"}},
        {7, {"AllDEMPoints"}},
        {8, {"FlatDEMCells"}},
        {9, {"TopazWATERSHED"}},
        {10, {"TopazDEMSTREAMCells"}},
        {11, {"DEMShowAccum"}},
        {12, {"DEMFlowDirections"}},
        {14, {"TIN Contours"}},
        {15, {"FLATTRIANGLE"}},
        {16, {"TINDRAINAGEUNITS"}},
        {17, {"TinSoilAndLand"}},
        {18, {"TinSoilTypeOnly"}},
        {19, {"TinLandUseOnly"}},
        {20, {"TINBASINCENTROIDS"}},
        {21, {"Circumcircles"}},
        {22, {"FlowDistances"}},
        {23, {"TinBoundaries"}},
        {24, {"Triangles"}},
        {25, {"TinVertices"}},
        {26, {"TINSpecialEdges"}},
        {27, {"TinPits"}},
        {29, {"TinDrainageUnits"}},
        {30, {"TinChannelNetwork"}},
        {31, {"AllVertices"}},
        {32, {"DisplayTermini"}},
        {43, {"TinVertexNumbers"}},
        {44, {"TriangleNumbers"}},
        {45, {"ScatterData"}},
        {46, {"ScatDataVertexNums"}},
        {47, {"ScatDataVertexScalars"}},
        {48, {"ScatterContours"}},
        {50, {"2Dgridcontours"}},
        {51, {"2DgridStreamBoundary"}},
        {52, {"2Dgridlakecellsminarea", "2Dgridlakecellsinitarea", "2Dgridlakecellsmaxarea"}},
        {53, {"2DGridDisplayCells"}},
        {54, {"2DInactiveGridDisplayCells"}},
        {55, {"2DGridBoundary"}},
        {56, {"2DGridNodes"}},
        {61, {"FeaturePolygonsFilled"}},
        {62, {"FeaturePolygons"}},
        {64, {"FeatureArcs"}},
        {66, {"FeatureArcAtts"}},
        {68, {"FeaturePoints"}},
        {71, {"LinkBreakPoints"}},
        {72, {"WeirPoints"}},
        {73, {"FeatureTermini", "FeatureRoutePts"}},
        {74, {"FeatureBasinCentroids"}},
        {76, {"ThiessenPolygons"}},
        {77, {"RainGage"}},
        {79, {"DisplayGages"}},
        {81, {"MapRects"}},
        {82, {"MapLines"}},
        {83, {"MapText"}},
        {84, legends},
        {85, legends},
        {86, legends},
        {87, legends},
        {88, legends},
        {89, legends},
        {90, legends},
        {91, legends},
        {93, {"HecTree"}},
        {94, {"ArcShapes"}},
        {102, {"2DGridFlowVectors"}},
        {103, {"2DGridDigitalDams"}},
        {104, {"StormDrainPoints"}},
        {106, {"DEMDepressionCells"}},
        {107, {"2Dgridwetlandcells"}},
        {108, {"2DgridDepressionMaskcells"}},
        {109, {"2DGridEmbankmentEdges"}},
        {110, {"DEMFlowPatterns"}},
        {111, {"TINFlowPatterns"}},
        {112, {"Texture Map for TIN"}},
        {113, {"RiverSchematic"}},
    };
    return table;
}

const std::map<int, std::vector<int>> &FlagsOfGroup() {
    static const std::map<int, std::vector<int>> groups = {
        {95, {61, 62, 64, 66, 68, 71, 72, 73, 74, 104, 76, 77, 112}},
        {96, {1, 74, 5, 6, 106, 7, 8, 9, 10, 11, 12, 85, 22, 110, 112}},
        {97, {14, 16, 17, 18, 19, 20, 22, 15, 21, 24, 23, 25, 26, 27,  28, 29,
              30, 31, 32, 33, 34, 38, 39, 40, 41, 42, 43, 44, 84, 111, 112}},
        {98, {50, 86, 51, 52, 53, 54, 55, 109, 56, 60, 102, 103, 52, 107, 108, 71, 72, 112}},
        {99, {45, 46, 47, 48, 87, 112}},
        {100, {93, 101}},
    };
    return groups;
}

// Numbers accepted although no list reads the mark they set.
bool IsUnreadDisplayFlag(int flag) {
    static constexpr std::array unread = {28, 33, 34, 38, 39, 40, 41, 42, 60, 78, 92, 105};
    for (const int number : unread)
        if (number == flag)
            return true;
    return false;
}

} // namespace

void dpSetDisplayFlag(int flag, bool on) {
    if (flag < 0 || flag > kLastDisplayFlag)
        return;
    DisplayMarks &marks = Marks();
    const auto markOne = [&](int number) {
        if (on)
            marks.requested.insert(number);
        else
            marks.requested.erase(number);
    };
    if (flag == 0) {
        markOne(0);
        marks.rebuildAll = on;
        marks.redrawNeeded = true;
        return;
    }
    if (flag == 101) {
        markOne(101);
        marks.treeRelayout = on;
        return;
    }
    if (const auto group = FlagsOfGroup().find(flag); group != FlagsOfGroup().end()) {
        markOne(flag);
        for (const int member : group->second)
            dpSetDisplayFlag(member, on);
        return;
    }
    if (const auto lists = ListsOfFlag().find(flag); lists != ListsOfFlag().end()) {
        markOne(flag);
        for (const char *name : lists->second)
            marks.listDirty[name] = on;
        return;
    }
    if (IsUnreadDisplayFlag(flag))
        markOne(flag);
}

bool dpGetDisplayFlag(int flag) { return Marks().requested.count(flag) != 0; }

void dpClearDisplayFlags() {
    DisplayMarks &marks = Marks();
    marks.requested.clear();
    marks.rebuildAll = false;
    marks.redrawNeeded = false;
    marks.treeRelayout = false;
    for (const auto &[flag, lists] : ListsOfFlag())
        for (const char *name : lists)
            marks.listDirty[name] = false;
}

bool dpIsRebuildAll() { return Marks().rebuildAll; }

bool dpIsListDirty(std::string_view listName) {
    const auto &dirty = Marks().listDirty;
    const auto found = dirty.find(listName);
    return found == dirty.end() || found->second;
}

void dpClearListDirty(std::string_view listName) {
    Marks().listDirty[std::string(listName)] = false;
}

bool dpListNeedsRebuild(std::string_view listName) {
    return dpIsRebuildAll() || dpIsListDirty(listName);
}

bool dpTakeTreeRelayoutRequest() { return std::exchange(Marks().treeRelayout, false); }

void dpSetRedrawNeeded() { Marks().redrawNeeded = true; }

bool dpTakeRedrawNeeded() { return std::exchange(Marks().redrawNeeded, false); }
