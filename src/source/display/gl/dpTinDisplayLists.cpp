#include "source/display/gl/dpTinDisplayLists.h"

#include "Shared1/geometry/gmPointLinePlane.h"
#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnFillSizeLimits.h"
#include "shared/contours/gl/cnContourDrawing.h"
#include "shared/contours/gl/cnFillContours.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grBodies.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/view/vwProjectionKind.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/LsLandTables.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/Hydrology/gl/flDrawTinDrainage.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/display/gl/dpFlowDistanceDrawing.h"
#include "source/display/gl/dpTinDrawing.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnComputeNormals.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kTinContourModule = 0;
constexpr int kPlanViewProjection = 2;

bool dpTinHasVertices(const tinrecord &tin) { return tin.vertices.head != nullptr; }
bool dpTinHasMesh(const tinrecord &tin) { return tin.vertices.head && tin.triangles.head; }
bool dpTinHasMeshAndDrainage(const tinrecord &tin) {
    return dpTinHasMesh(tin) && flHasDrainageData(tin);
}

// Draws every shown TIN of the list that qualifies; a drawing that answers
// true (Escape) stops the walk.
void dpDrawShownTins(const std::function<bool(const tinrecord &)> &qualifies,
                     const std::function<bool(tinrecord &)> &draw) {
    for (tinrecord *tin = tnTinList().head; tin; tin = tin->next)
        if (tin->visible && qualifies(*tin) && draw(*tin))
            return;
}

// A list whose rebuild draws each qualifying shown TIN in turn.
grDisplayCallback dpEachTinList(const std::string &name, const std::function<bool()> &shown,
                                const std::function<bool(const tinrecord &)> &qualifies,
                                const std::function<bool(tinrecord &)> &draw) {
    return [name, shown, qualifies, draw](long) {
        dpRunNamedList(name, shown(), [&] { dpDrawShownTins(qualifies, draw); });
        return 0;
    };
}

bool dpTinContoursShown(const tinrecord &tin) {
    return cnDatasetContoursShown(tin.vertices.scalarDatasets.GetActiveFunction());
}

// Returns whether a colour fill was aborted.
bool dpDrawTinContours(tinrecord &tin) {
    if (!cnSelectDatasetContourOptions(kTinContourModule,
                                       tin.vertices.scalarDatasets.GetActiveFunction()))
        return false;
    int method = cnGetContourMethod(nullptr);
    bool fillAborted = false;
    if (method == 1 || method == 2) {
        if (cnTinFillSizeOk(tin)) {
            if (tin.triangles.head->normalIndex < 0)
                tnComputeNormals(tin);
            cnFillTin(tin, fillAborted);
        } else {
            cnGetCurrentContourOptions()->contourmethod = 0;
            method = 0;
        }
    }
    if (!fillAborted && method != 1) {
        bool lineAborted = false;
        cnContourAndDrawTin(tin, lineAborted);
    }
    return fillAborted;
}

int dpTinContoursCallback(long) {
    bool anyShown = false;
    for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next)
        anyShown = anyShown || dpTinContoursShown(*tin);
    bool fillAborted = false;
    dpRunNamedList("TIN Contours", anyShown, [&] {
        dpDrawShownTins(
            [](const tinrecord &tin) { return dpTinHasMesh(tin) && dpTinContoursShown(tin); },
            [&](tinrecord &tin) {
                fillAborted = dpDrawTinContours(tin) || fillAborted;
                return false;
            });
    });
    return fillAborted ? 1 : 0;
}

// Flat when both horizontal parts of the unnormalised plane normal are
// within the elevation tolerance.
bool dpTriangleIsFlat(trianglerec *triangle) {
    const vertexrec *a = trCorner(triangle, 0);
    const vertexrec *b = trCorner(triangle, 1);
    const vertexrec *c = trCorner(triangle, 2);
    const double ux = b->x - a->x, uy = b->y - a->y, uz = b->z - a->z;
    const double vx = c->x - a->x, vy = c->y - a->y, vz = c->z - a->z;
    const double nx = uy * vz - uz * vy;
    const double ny = uz * vx - ux * vz;
    return std::fabs(nx) < dpElevationTolerance && std::fabs(ny) < dpElevationTolerance;
}

bool dpDrawFlatTriangles(tinrecord &tin) {
    dpApplyDisplayAttribute(g_flattrianglesatt);
    for (trianglerec *triangle = tin.triangles.head; triangle; triangle = triangle->next)
        if (dpTriangleIsFlat(triangle)) {
            dpFillTriangle(triangle);
            dpDrawTriangleEdges(triangle);
        }
    return false;
}

enum class dpSoilLandFill { SoilAndLand, SoilOnly, LandOnly };

const zyl::displayattribute *
dpFindSoilLand(const std::map<std::int32_t, zyl::displayattribute> &map, std::int32_t id) {
    const auto entry = map.find(id);
    return entry == map.end() ? nullptr : &entry->second;
}

void dpFillSoilLandTriangle(trianglerec *triangle, dpSoilLandFill fill) {
    std::int32_t soilId = -1, landId = -1;
    if (!trGetSoilLandIds(*triangle, soilId, landId)) {
        grSetReservedColor(1);
        dpFillTriangle(triangle);
        return;
    }
    const zyl::displayattribute *soil = dpFindSoilLand(dpSoilTypeMap(), soilId);
    const zyl::displayattribute *land = dpFindSoilLand(dpLandUseMap(), landId);
    switch (fill) {
    case dpSoilLandFill::SoilAndLand:
        if (land)
            grSetColorRGB(land->color);
        if (soil) {
            grSetPolygonPattern(soil->u.kind5.first);
            dpFillTriangle(triangle);
        }
        break;
    case dpSoilLandFill::SoilOnly:
        if (soil) {
            grSetColorRGB(soil->color);
            grSetPolygonPattern(soil->u.kind5.first);
            dpFillTriangle(triangle);
        }
        break;
    case dpSoilLandFill::LandOnly:
        if (landId < 0)
            grSetReservedColor(1);
        else if (land)
            grSetColorRGB(land->color);
        dpFillTriangle(triangle);
        break;
    }
}

// Stops at the first Escape key press, with what was filled kept.
bool dpFillSoilLandTriangles(tinrecord &tin, dpSoilLandFill fill) {
    grSetPolygonStipple(true);
    if (fill == dpSoilLandFill::LandOnly)
        grSetPolygonPattern(0);
    bool aborted = false;
    for (trianglerec *triangle = tin.triangles.head; triangle; triangle = triangle->next) {
        if (gnEscapePressed()) {
            aborted = true;
            break;
        }
        dpFillSoilLandTriangle(triangle, fill);
    }
    grSetPrimitive(0);
    grSetPolygonPattern(0);
    grSetPolygonStipple(false);
    return aborted;
}

grDisplayCallback dpSoilLandList(const std::string &name, dpSoilLandFill fill,
                                 const std::function<bool()> &shown) {
    return [name, fill, shown](long) {
        dpRunNamedList(name, shown(), [&] {
            const bool usesLand = fill != dpSoilLandFill::SoilOnly;
            if (vwGetProjectionKind() != kPlanViewProjection ||
                (usesLand && LsLandTableCount() < 1))
                return;
            dpCollectSoilTypeIds();
            if (usesLand)
                dpCollectLandUseIds();
            dpDrawShownTins(dpTinHasVertices,
                            [fill](tinrecord &tin) { return dpFillSoilLandTriangles(tin, fill); });
        });
        return 0;
    };
}

// In the screen overlay of the back buffer: each circle as the ellipse of
// its box from the screen points of (x - r, y + r) and (x + r, y - r).
bool dpDrawTinCircumcircles(tinrecord &tin) {
    if (vwGetProjectionKind() != kPlanViewProjection)
        return false;
    GlDrawStateSaver saver;
    saver.Set(1, 1, false);
    dpApplyDisplayAttribute(g_circumcirclesatt);
    for (trianglerec *triangle = tin.triangles.head; triangle; triangle = triangle->next) {
        const vertexrec *a = trCorner(triangle, 0);
        const vertexrec *b = trCorner(triangle, 1);
        const vertexrec *c = trCorner(triangle, 2);
        double x = 0, y = 0, r2 = 0;
        if (!gmCircumcircle2D({a->x, a->y, a->z}, {b->x, b->y, b->z}, {c->x, c->y, c->z}, x, y, r2))
            continue;
        const double r = std::sqrt(r2);
        double sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
        vwWorldToScreen({x - r, y + r, 0}, sx1, sy1);
        vwWorldToScreen({x + r, y - r, 0}, sx2, sy2);
        const int left = static_cast<int>(std::lround(sx1));
        const int size = std::abs(static_cast<int>(std::lround(sx2)) - left);
        grDrawEllipse(left, static_cast<int>(std::lround(sy1)), size, size);
    }
    return false;
}

bool dpDrawTriangleOutlinesOfTin(tinrecord &tin) {
    bool aborted = false;
    dpDrawTriangleOutlines(tin.triangles, aborted);
    return aborted;
}

bool dpDrawSpecialEdgesOfTin(tinrecord &tin) {
    for (const trianglerec *triangle = tin.triangles.head; triangle; triangle = triangle->next)
        dpDrawTriangleSpecialEdges(triangle);
    return false;
}

bool dpDrawTinPits(tinrecord &tin) {
    for (const vertexrec *vertex = tin.vertices.head; vertex; vertex = vertex->next)
        if (flVertexIsPit(*vertex))
            flDrawVertexPoint(*vertex, g_pitsatt);
    return false;
}

// Only the edges between different units (or on the boundary) appear.
bool dpDrawDrainageUnitBoundaries(tinrecord &tin) {
    dpApplyDisplayAttribute(g_drainageunitsatt);
    flVisitBasinBoundaryEdges(
        tin, [](std::int32_t) { return true; },
        [](const vertexrec *from, const vertexrec *to) { dpDrawSegment3D(from, to); });
    return false;
}

bool dpDrawTinChannelNetwork(tinrecord &tin) {
    for (const vertexrec *vertex = tin.vertices.head; vertex; vertex = vertex->next)
        if (flIsChannelVertex(*vertex))
            dpDrawChannelNetworkFrom(vertex);
    return false;
}

grDisplayCallback dpTinTerminiCallback() {
    return [](long) {
        dpRunNamedList("DisplayTermini", g_terminiatt.on, [] {
            dpClearTinTerminusNames();
            dpDrawShownTins(
                [](const tinrecord &tin) {
                    return dpTinHasVertices(tin) && flHasDrainageData(tin);
                },
                [](tinrecord &tin) {
                    dpDrawTinTermini(tin);
                    return false;
                });
        });
        return 0;
    };
}

// The attribute's font is made current before its list begins.
grDisplayCallback dpTinNumbersList(const std::string &name, zyl::displayattribute &attribute,
                                   void (*drawNumbers)(const tinrecord &)) {
    const grDisplayCallback numbers = dpEachTinList(
        name, [&attribute] { return attribute.on; }, dpTinHasVertices,
        [drawNumbers](tinrecord &tin) {
            drawNumbers(tin);
            return false;
        });
    return dpWithAttributeFirst(attribute, numbers);
}

// Drawn only while an active TIN or an active DEM exists.
int dpFlowDistancesCallback(long) {
    const bool shown = g_flowdistanceatt.on && (flTinBasinDataMark() || flCoverageBasinDataMark());
    dpRunNamedList("FlowDistances", shown, [] {
        if (tnGetActiveTin() || zyl::dem::GetActiveDem())
            dpDrawFlowDistance();
    });
    return 0;
}

} // namespace

const std::vector<std::pair<std::string, grDisplayCallback>> &dpTinDisplayCallbacks() {
    static const std::vector<std::pair<std::string, grDisplayCallback>> callbacks = {
        {"TIN Contours", dpTinContoursCallback},
        {"FLATTRIANGLE", dpEachTinList(
                             "FLATTRIANGLE", [] { return g_flattrianglesatt.on; }, dpTinHasMesh,
                             dpDrawFlatTriangles)},
        {"TinSoilAndLand", dpSoilLandList("TinSoilAndLand", dpSoilLandFill::SoilAndLand,
                                          [] { return g_landuseatt.on && g_soilgroupatt.on; })},
        {"TinSoilTypeOnly", dpSoilLandList("TinSoilTypeOnly", dpSoilLandFill::SoilOnly,
                                           [] { return g_soilgroupatt.on && !g_landuseatt.on; })},
        {"TinLandUseOnly", dpSoilLandList("TinLandUseOnly", dpSoilLandFill::LandOnly,
                                          [] { return g_landuseatt.on && !g_soilgroupatt.on; })},
        {"FlowDistances", dpFlowDistancesCallback},
        {"Circumcircles",
         dpEachTinList(
             "Circumcircles",
             [] { return g_circumcirclesatt.on && vwGetProjectionKind() == kPlanViewProjection; },
             dpTinHasMesh, dpDrawTinCircumcircles)},
        {"TinBoundaries", dpEachTinList(
                              "TinBoundaries", [] { return g_boundariesatt.on; }, dpTinHasMesh,
                              [](tinrecord &tin) {
                                  dpDrawTinBoundaryList(tin.triangles);
                                  return false;
                              })},
        {"Triangles", dpEachTinList(
                          "Triangles", [] { return g_trianglesatt.on; }, dpTinHasMesh,
                          dpDrawTriangleOutlinesOfTin)},
        {"TinVertices",
         dpEachTinList(
             "TinVertices", [] { return g_unlockverticesatt.on || g_lockverticesatt.on; },
             dpTinHasVertices,
             [](tinrecord &tin) {
                 dpDrawAllTinVertices(tin);
                 return false;
             })},
        {"TINSpecialEdges", dpEachTinList(
                                "TINSpecialEdges",
                                [] {
                                    return g_ridgeedgesatt.on || g_channeledgesatt.on ||
                                           g_splitflowatt.on || g_flatchanneledgesatt.on ||
                                           g_flatridgeedgesatt.on;
                                },
                                dpTinHasMeshAndDrainage, dpDrawSpecialEdgesOfTin)},
        {"TinPits", dpEachTinList(
                        "TinPits", [] { return g_pitsatt.on; }, dpTinHasVertices, dpDrawTinPits)},
        {"TinDrainageUnits",
         dpEachTinList(
             "TinDrainageUnits", [] { return g_drainageunitsatt.on; },
             [](const tinrecord &tin) { return dpTinHasVertices(tin) && flHasDrainageData(tin); },
             dpDrawDrainageUnitBoundaries)},
        {"TinChannelNetwork",
         dpEachTinList(
             "TinChannelNetwork", [] { return g_channelnetworkatt.on; },
             [](const tinrecord &tin) { return dpTinHasVertices(tin) && flHasDrainageData(tin); },
             dpDrawTinChannelNetwork)},
        {"TinVertexNumbers",
         dpTinNumbersList("TinVertexNumbers", g_tinvertexnumberdisplayatt, dpDrawTinVertexNumbers)},
        {"TriangleNumbers", dpTinNumbersList("TriangleNumbers", g_tintrianglenumberdisplayatt,
                                             dpDrawTinTriangleNumbers)},
        {"DisplayTermini", dpTinTerminiCallback()},
    };
    return callbacks;
}
