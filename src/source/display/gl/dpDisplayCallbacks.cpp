#include "source/display/gl/dpDisplayCallbacks.h"

#include "source/display/dpDisplayFlags.h"
#include "source/display/gl/dp2DGridDisplayLists.h"
#include "source/display/gl/dpAlwaysRunLists.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/display/gl/dpDemDisplayLists.h"
#include "source/display/gl/dpMapDisplayLists.h"
#include "source/display/gl/dpScatterDisplayLists.h"
#include "source/display/gl/dpTinDisplayLists.h"

#include <map>

const std::vector<std::string> &dpCategoryListNames(int category) {
    static const std::vector<std::vector<std::string>> categories = {
        {"TopazWATERSHED", "TopazDEMSTREAMCells", "DisplayGages", "RainGage"},
        {"Circumcircles", "FlowDistances", "AllVertices", "DisplayTermini", "TriangleNumbers",
         "FeaturePolygonsFilled", "FeaturePolygons", "FeatureArcs", "FeatureArcAtts",
         "FeaturePoints", "LinkBreakPoints", "WeirPoints", "FeatureTermini", "FeatureRoutePts",
         "StormDrainPoints", "FeatureBasinCentroids", "ThiessenPolygons", "ArcShapes"},
        {"ScatDataVertexScalars", "ScatterData", "ScatDataVertexNums", "ScatterContours"},
        {"2Dgridcontours", "2Dgridlakecellsminarea", "2Dgridlakecellsinitarea",
         "2Dgridlakecellsmaxarea", "2Dgridwetlandcells", "2DgridDepressionMaskcells",
         "2DGridDisplayCells", "2DInactiveGridDisplayCells", "2DGridBoundary",
         "2DGridEmbankmentEdges", "2DGridNodes", "2DGridFlowVectors", "2DGridDigitalDams",
         "2DgridStreamBoundary"},
        {"Texture Map for TIN", "TIN Contours", "FLATTRIANGLE", "TINDRAINAGEUNITS",
         "TinSoilAndLand", "TinSoilTypeOnly", "TinLandUseOnly", "TINBASINCENTROIDS",
         "TinBoundaries", "Triangles", "TinVertices", "TINFlowPatterns", "TINSpecialEdges",
         "TinPits", "TinDrainageUnits", "TinChannelNetwork", "DEMNodataCells", "DEMDepressionCells",
         "TinVertexNumbers"},
        {"DemSoilTypeGrid", "DemLandUseGrid", "DemRainfallGrid", "FillDemDrainageBasins",
         "FlatDEMCells", "AllDEMPoints", "DEMFlowPatterns", "DEMShowAccum", "DEMFlowDirections",
         "DEM Contours"},
    };
    static const std::vector<std::string> none;
    if (category < 0 || category >= static_cast<int>(categories.size()))
        return none;
    return categories[static_cast<std::size_t>(category)];
}

const std::vector<std::string> &dpAlwaysRunListNames() {
    static const std::vector<std::string> names = {
        "HecTree",         "RiverSchematic", "tinlegend",          "DEMLegend",
        "2DGridLegend",    "ScatterLegend",  "FlowDistanceLegend", "LandUseLegend",
        "SoilGroupLegend", "MapLines",       "MapRects",           "MapText"};
    return names;
}

grDisplayCallback &dpDisplayCallbackSlot(const std::string &listName) {
    static std::map<std::string, grDisplayCallback> callbacks = [] {
        std::map<std::string, grDisplayCallback> lists;
        for (const auto &table : {&dpTinDisplayCallbacks(), &dpDemDisplayCallbacks(),
                                  &dp2DGridDisplayCallbacks(), &dpMapDisplayCallbacks(),
                                  &dpScatterDisplayCallbacks(), &dpAlwaysRunDisplayCallbacks()})
            for (const auto &[name, callback] : *table)
                lists[name] = callback;
        return lists;
    }();
    return callbacks[listName];
}

void dpRunListCallback(const std::string &listName) {
    const grDisplayCallback &callback = dpDisplayCallbackSlot(listName);
    if (callback) {
        grRunDisplayCallback(callback, 0);
        return;
    }
    grHideNamedList(listName.c_str());
}

void dpRunNamedList(const std::string &listName, bool shown, const std::function<void()> &draw) {
    if (!shown) {
        grHideNamedList(listName.c_str());
        return;
    }
    if (dpListNeedsRebuild(listName)) {
        grBeginNamedList(listName.c_str(), false, true, nullptr);
        draw();
        dpClearListDirty(listName);
        grEndNamedList();
    }
    grShowNamedList(listName.c_str(), true);
}

grDisplayCallback dpWithAttributeFirst(zyl::displayattribute &attribute,
                                       const grDisplayCallback &callback) {
    return [&attribute, callback](long userData) {
        if (attribute.on)
            dpApplyDisplayAttribute(attribute);
        return callback(userData);
    };
}
