#include "source/display/gl/dpMapDisplayLists.h"

#include "Shared1/opengl/DisplayList.h"
#include "shared/datasets/Gages.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/gis/gisLayers.h"
#include "shared/graphics/gl/grRasterState.h"
#include "source/Feature/CoverageType.h"
#include "source/Hydraulics/UrbanStormDrain/SwmmNodeAttClasses.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/EDispAtt.h"
#include "source/display/dpArcDrawRules.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpMapDisplaySwitches.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/display/gl/dpFeatureArcDrawing.h"
#include "source/display/gl/dpFeaturePointDrawing.h"
#include "source/display/gl/dpFeaturePolygonDrawing.h"
#include "source/display/gl/dpScreenDrawing.h"
#include "source/display/gl/dpThiessenPolygons.h"
#include "source/display/gl/dpTreeDrawing.h"
#include "source/gssha/gl/gsWeirPoints.h"

#include <functional>
#include <memory>

namespace {

constexpr int kMapListDrainageCoverage = 0;

bool dpCoveragesExist() { return feCoverageList().list != nullptr; }

bool dpMapPolygonsShown() {
    return g_genericpolyatt.on || g_boundaryfeatureatt.on || g_lakepolyatt.on;
}

// A list whose rebuild calls the drawing while the gate holds.
grDisplayCallback dpMapList(const std::string &name, const std::function<bool()> &shown,
                            const std::function<void()> &draw) {
    return [name, shown, draw](long) {
        dpRunNamedList(name, shown(), draw);
        return 0;
    };
}

// A list of the coverages' features: hidden while there are no coverages.
grDisplayCallback dpFeatureList(const std::string &name, const std::function<bool()> &shown,
                                const std::function<void()> &draw) {
    return dpMapList(
        name, [shown] { return dpCoveragesExist() && shown(); }, draw);
}

// A coverage drawing that stops at Escape; the list keeps what was drawn.
std::function<void()> dpStoppable(void (*draw)(bool &)) {
    return [draw] {
        bool aborted = false;
        draw(aborted);
    };
}

// The polygons drawn with the opacity that the polygon transparency leaves.
std::function<void()> dpWithPolygonTransparency(void (*draw)(bool &)) {
    return [draw] {
        grSetTransparency(true, 1.0 - dpFeaturePolygonTransparency(0, false) / 100.0);
        bool aborted = false;
        draw(aborted);
        grSetTransparency(false, 1.0);
    };
}

bool dpFeatureArcsShown() {
    return g_genericarcatt.on || g_streamfeatureatt.on || g_lakefeaturearcatt.on ||
           g_ridgefeatureatt.on || g_drainagepipefeatureatt.on || g_GsshaPipeAtt.on ||
           dpIsAdverseShown();
}

// The centroids of the basins of the drainage coverage's polygons.
void dpDrawCoverageBasinCentroids() {
    dpApplyDisplayAttribute(g_basincentroidatt);
    const zyl::coveragerec *coverage = feGetCoverageOfType(kMapListDrainageCoverage, nullptr);
    if (!coverage)
        return;
    for (const fpolyrec *polygon = coverage->polylist.list; polygon; polygon = polygon->next)
        if (polygon->atts)
            if (const std::shared_ptr<DrainageUnit> basin = polygon->atts->basin.lock())
                dpDrawBasinCentroid(*basin);
}

// Begun visible as a category list, emptied for the GIS layers' shapes.
int dpArcShapesCallback(long) {
    static const std::string name = "ArcShapes";
    if (!gisHasLayers()) {
        grHideNamedList(name.c_str());
        return 0;
    }
    if (dpListNeedsRebuild(name)) {
        grBeginNamedList(name.c_str(), true, true, zyl::CategoryDisplayList::NewList::Instance());
        if (const auto categories =
                std::dynamic_pointer_cast<zyl::CategoryDisplayList>(grGetCurrentList()))
            categories->categories.clear();
        dpClearListDirty(name);
        grEndNamedList();
    }
    grShowNamedList(name.c_str(), true);
    return 0;
}

} // namespace

const std::vector<std::pair<std::string, grDisplayCallback>> &dpMapDisplayCallbacks() {
    static const std::vector<std::pair<std::string, grDisplayCallback>> callbacks = {
        {"DisplayGages", dpMapList(
                             "DisplayGages",
                             [] {
                                 const GageSettings &settings = gaGages().settings;
                                 return settings.showGages || settings.showVectors ||
                                        settings.showNames;
                             },
                             dpDrawGages)},
        {"RainGage", dpMapList(
                         "RainGage", [] { return g_stormgageatt.on || g_temporalgageatt.on; },
                         dpDrawRainGageDatasets)},
        {"FeaturePolygonsFilled",
         dpFeatureList(
             "FeaturePolygonsFilled", [] { return g_fillfeaturepolygons && dpMapPolygonsShown(); },
             dpWithPolygonTransparency(dpFillPolygons))},
        {"FeaturePolygons", dpFeatureList("FeaturePolygons", dpMapPolygonsShown,
                                          dpWithPolygonTransparency(dpDrawPolygonOutlines))},
        {"FeatureArcs",
         dpFeatureList("FeatureArcs", dpFeatureArcsShown, dpStoppable(dpDrawFeatureArcs))},
        {"FeatureArcAtts",
         dpWithAttributeFirst(g_SuperLinkNumAtt, dpFeatureList(
                                                     "FeatureArcAtts",
                                                     [] {
                                                         return g_trapedgesatt.on ||
                                                                g_breakpointedgesatt.on ||
                                                                g_SuperLinkNumAtt.on;
                                                     },
                                                     dpDrawArcSymbols))},
        {"FeaturePoints",
         dpFeatureList(
             "FeaturePoints", [] { return g_featurepointatt.on || g_featurearcpointatt.on; },
             dpStoppable(dpDrawFeaturePoints))},
        {"LinkBreakPoints",
         dpFeatureList(
             "LinkBreakPoints", [] { return g_linkbreaksatt.on; }, dpDrawLinkBreaks)},
        {"WeirPoints", dpFeatureList(
                           "WeirPoints", [] { return g_weirsatt.on; }, gsDrawWeirPoints)},
        {"FeatureTermini",
         dpFeatureList(
             "FeatureTermini", [] { return g_featureterminusatt.on; }, dpDrawOutletPoints)},
        {"FeatureRoutePts",
         dpFeatureList(
             "FeatureRoutePts", [] { return g_routeptatt.on; }, dpDrawRoutePoints)},
        {"StormDrainPoints",
         dpFeatureList(
             "StormDrainPoints",
             [] { return SwmmNodeAttClasses::ESwmmNodeAtt::DisplayAtt().GetDisplay(); },
             dpDrawSwmmNodes)},
        {"FeatureBasinCentroids",
         dpFeatureList(
             "FeatureBasinCentroids",
             [] { return g_basincentroidatt.on && flCoverageBasinDataMark(); },
             dpDrawCoverageBasinCentroids)},
        {"ThiessenPolygons",
         dpWithAttributeFirst(g_thiessenpolygonsatt,
                              dpMapList(
                                  "ThiessenPolygons", [] { return g_thiessenpolygonsatt.on; },
                                  dpDrawThiessenPolygons))},
        {"ArcShapes", dpArcShapesCallback},
    };
    return callbacks;
}
