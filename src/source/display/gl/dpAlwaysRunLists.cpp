#include "source/display/gl/dpAlwaysRunLists.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/feature/coveragerec.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/Feature/CoverageType.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/Hydrology/gl/tiDrawTree.h"
#include "source/Hydrology/tiRebuildTree.h"
#include "source/display/MapDrawObjects.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/gl/EFlowDistanceLegend.h"
#include "source/display/gl/ESymbolTableLegends.h"
#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/display/gl/mwDrawMapObjects.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/tin/tinrecord.h"

namespace {

constexpr int kTinLegendModule = 0;

constexpr int kTreeFromDrainageRecords = 1;

// A re-layout request is taken by the rebuild that draws the tree.
int dpHecTreeCallback(long) {
    HydroTree *tree = tiGetActiveTree();
    dpRunNamedList("HecTree", tree && tree->root.firstChild, [tree] {
        if (dpTakeTreeRelayoutRequest())
            tiRebuildTree(*tree, kTreeFromDrainageRecords);
        tiDrawTree(*tree);
    });
    return 0;
}

// The contour legend of a record, in the legend's font.
void DrawContourLegendOf(cnContourOptions &options) {
    grSetFont(options.legend.font, nullptr);
    options.legend.Draw();
}

// Shown only on the passes that rebuild it: without a due rebuild it is
// hidden.
int dpTinLegendCallback(long) {
    dpRunNamedList("tinlegend", dpListNeedsRebuild("tinlegend"), [] {
        for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next) {
            functionrec *dataset = tin->vertices.scalarDatasets.GetActiveFunction();
            if (!dataset)
                continue;
            cnSelectDatasetContourOptions(kTinLegendModule, dataset);
            cnContourOptions *options = dataset->contourOptions ? dataset->contourOptions.get()
                                                                : cnGetCurrentContourOptions();
            if (tin->visible && options->contoursatt.on && options->legend.visible)
                DrawContourLegendOf(*options);
        }
    });
    return 0;
}

int dpDemLegendCallback(long) {
    auto dem = zyl::dem::GetActiveDem();
    cnContourOptions *options = cnGetGlobalContourOptions();
    const bool shown =
        dem && dem->IsVisible() && options && options->contoursatt.on && options->legend.visible;
    dpRunNamedList("DEMLegend", shown, [&] {
        options->title = dem->GetName();
        DrawContourLegendOf(*options);
    });
    return 0;
}

int dpGridLegendCallback(long) {
    const fdgridrecord *grid = fdGetActiveGrid();
    const functionrec *dataset = grid ? grid->scalarlist.GetActiveFunction() : nullptr;
    cnContourOptions *options = dataset ? dataset->contourOptions.get() : nullptr;
    dpRunNamedList("2DGridLegend", options && options->contoursatt.on,
                   [options] { DrawContourLegendOf(*options); });
    return 0;
}

// Nothing at all, neither shown nor hidden, without an active scatter set;
// rebuilt only while the record's legend is switched on.
int dpScatterLegendCallback(long) {
    const scatterrec *set = scActiveScatterSet;
    if (!set)
        return 0;
    const functionrec *dataset = set->vertices.scalarDatasets.GetActiveFunction();
    cnContourOptions *options = dataset ? dataset->contourOptions.get() : nullptr;
    const bool shown = options && options->contoursatt.on;
    if (shown && !options->legend.visible) {
        grShowNamedList("ScatterLegend", true);
        return 0;
    }
    dpRunNamedList("ScatterLegend", shown, [options] { DrawContourLegendOf(*options); });
    return 0;
}

int dpFlowDistanceLegendCallback(long) {
    dpRunNamedList("FlowDistanceLegend",
                   g_flowdistanceatt.on && (flTinBasinDataMark() || flCoverageBasinDataMark()),
                   [] { dpGetFlowDistanceLegend()->Draw(); });
    return 0;
}

constexpr int kLandUseLegendCoverage = 1;
constexpr int kSoilTypeLegendCoverage = 2;

bool AnyCoverageOfTypeShown(int type) {
    std::vector<zyl::coveragerec *> coverages;
    feGetCoveragesOfType(coverages, type, nullptr);
    for (const zyl::coveragerec *coverage : coverages)
        if (coverage->visible)
            return true;
    return false;
}

int dpLandUseLegendCallback(long) {
    const bool shown = g_landuselegend && (AnyCoverageOfTypeShown(kLandUseLegendCoverage) ||
                                           (g_displaydemlandusegrids && dmLandUseGrid().Exists()));
    dpRunNamedList("LandUseLegend", shown, [] { dpGetLandUseLegend()->Draw(); });
    return 0;
}

int dpSoilGroupLegendCallback(long) {
    const bool shown =
        g_soilgrouplegend && (AnyCoverageOfTypeShown(kSoilTypeLegendCoverage) ||
                              (g_displaydemsoiltypegrids && dmSoilTypeGrid().Exists()));
    dpRunNamedList("SoilGroupLegend", shown, [] { dpGetSoilGroupLegend()->Draw(); });
    return 0;
}

int dpMapLinesCallback(long) {
    dpRunNamedList("MapLines", !g_maplines.empty() && g_displaymapline, mwDrawMapLines);
    return 0;
}

int dpMapRectsCallback(long) {
    dpRunNamedList("MapRects", !g_maprects.empty() && (g_displaymaprect || g_displaymapoval), [] {
        grSetDepthWrite(false);
        mwDrawMapRects();
    });
    return 0;
}

int dpMapTextCallback(long) {
    dpRunNamedList("MapText", !g_maptexts.empty() && g_displaymaptext, mwDrawMapTexts);
    return 0;
}

} // namespace

const std::vector<std::pair<std::string, grDisplayCallback>> &dpAlwaysRunDisplayCallbacks() {
    static const std::vector<std::pair<std::string, grDisplayCallback>> callbacks = {
        {"HecTree", dpHecTreeCallback},
        {"tinlegend", dpTinLegendCallback},
        {"DEMLegend", dpDemLegendCallback},
        {"2DGridLegend", dpGridLegendCallback},
        {"ScatterLegend", dpScatterLegendCallback},
        {"FlowDistanceLegend", dpFlowDistanceLegendCallback},
        {"LandUseLegend", dpLandUseLegendCallback},
        {"SoilGroupLegend", dpSoilGroupLegendCallback},
        {"MapLines", dpMapLinesCallback},
        {"MapRects", dpMapRectsCallback},
        {"MapText", dpMapTextCallback},
    };
    return callbacks;
}
