#include "source/display/gl/dpSceneOverlays.h"

#include "Shared1/fonts/Color4.h"
#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/gl/cnContourLabelDrawing.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/feature/flineutl.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/view/vwProjectionKind.h"
#include "source/Feature/CoverageType.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flStreamSegment.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpBasinLabelAttributes.h"
#include "source/display/dpBasinLabels.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpHydrographIconBoxes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/dpTinElevationLabels.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/display/gl/dpFeatureArcDrawing.h"
#include "source/display/gl/dpFeaturePointDrawing.h"
#include "source/display/gl/dpFeaturePolygonDrawing.h"
#include "source/display/gl/dpGridOrientationIndices.h"
#include "source/display/gl/dpScreenLabels.h"
#include "source/display/gl/dpTinDrawing.h"
#include "source/display/gl/dpTreeDrawing.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/gl/fdGridItemDrawing.h"
#include "source/terrain/tin/tinrecord.h"

#include <vector>

namespace {

constexpr int kBasinLabelDrainageCoverage = 0;

void DrawBasinLeaderArrow(const DrainageUnit &basin) {
    Pt3d centroid, label;
    dpBasinScreenPoints(basin, centroid, label);
    const dpLeaderArrow arrow = dpBasinLeaderArrow(centroid, label);
    grSetColorRGB(g_basinattributeatt.color);
    if (arrow.hasHead) {
        grSetPolygonStipple(false);
        const double corners[3][2] = {{arrow.tip.x, arrow.tip.y},
                                      {arrow.corner1.x, arrow.corner1.y},
                                      {arrow.corner2.x, arrow.corner2.y}};
        grDrawPolygon(3, corners);
    }
    grMoveTo(arrow.from.x, arrow.from.y);
    grLineTo(arrow.to.x, arrow.to.y);
    grSetPrimitive(0);
}

// The width of "DUMMY" and the height with descent of a basin text line.
void BasinTextMetrics(float &dummyWidth, float &lineHeight) {
    float height = 0, descent = 0;
    dummyWidth = 0;
    grGetTextExtent("DUMMY", &dummyWidth, &height, &descent, false);
    lineHeight = height + descent;
}

const zyl::Color4 *BasinTextColour() {
    return g_colorfillbasinatt.on ? &g_colorfillbasinatt.color : nullptr;
}

bool StreamLabelsWanted(bool basinDataMark) {
    return basinDataMark && (g_streamlengthsatt.on || g_streamslopesatt.on);
}

void DrawStreamLabel(const flStreamSegment &segment) {
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    dpApplyDisplayAttribute(g_basinattributeatt);
    float dummyWidth = 0, lineHeight = 0;
    BasinTextMetrics(dummyWidth, lineHeight);
    dpDrawScreenLabels(dpStreamLabel(segment, lineHeight), BasinTextColour());
}

void DrawArcStreamLabel(const farcrec *arc) {
    if (arc->atts && arc->atts->streamSegment)
        DrawStreamLabel(*arc->atts->streamSegment);
}

constexpr int kDrainageOutletPointType = 5;

// An outlet point linked to an outlet of the tree.
bool IsDrainageOutletNode(const fpointrec *point) {
    return point && point->node && point->node->atts &&
           point->node->atts->type == kDrainageOutletPointType &&
           !point->node->atts->outlet.expired();
}

// At confluences and outlets: the labels of the streams below a stream arc's
// second node, and of a first stream arc that leaves an outlet.
void DrawCoverageStreamLabels(const zyl::coveragerec *coverage) {
    std::vector<farcrec *> downstream;
    for (const farcrec *arc = coverage->arclist.list; arc; arc = arc->next) {
        if (!feArcIsStream(arc))
            continue;
        arc->GetDownstreamStreamArcs(downstream);
        if (downstream.size() >= 2 || IsDrainageOutletNode(arc->node[1]))
            for (const farcrec *below : downstream)
                DrawArcStreamLabel(below);
        if (!feGetUpstreamStreamArc(arc) && IsDrainageOutletNode(arc->node[0]))
            DrawArcStreamLabel(arc);
    }
}

// The stream labels of the active coverage and the basin labels of a
// drainage coverage's polygons.
void DrawDrainageCoverageLabels() {
    if (!feCoverageList().list)
        return;
    dpApplyDisplayAttribute(g_basinattributeatt);
    const zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage)
        return;
    if (StreamLabelsWanted(flCoverageBasinDataMark()))
        DrawCoverageStreamLabels(coverage);
    if (feGetCoverageType(coverage) != kBasinLabelDrainageCoverage)
        return;
    for (const fpolyrec *polygon = coverage->polylist.list; polygon; polygon = polygon->next)
        if (polygon->atts)
            if (const auto basin = polygon->atts->basin.lock())
                dpDrawBasinLabelBlock(*basin, flCoverageBasinDataMark());
}

// The stream labels at the active TIN's branching and end vertices and the
// labels of the basins of its drainage outlets, in plan view.
void DrawTinDrainageLabels() {
    const tinrecord *tin = tnGetActiveTin();
    if (!tin)
        return;
    dpApplyDisplayAttribute(g_basinattributeatt);
    if (!tin->visible || vwGetProjectionKind() != vwPlanViewKind)
        return;
    const bool basinDataMark = flTinBasinDataMark();
    if (StreamLabelsWanted(basinDataMark))
        for (const vertexrec *vertex = tin->vertices.head; vertex; vertex = vertex->next) {
            const std::vector<flStreamSegment> segments = flGetVertexStreamSegments(*vertex);
            if (segments.size() > 1 || flIsStreamEnd(*vertex))
                for (const flStreamSegment &segment : segments)
                    DrawStreamLabel(segment);
        }
    for (const Terminus *outlet : flGetTinDrainageOutlets(*tin))
        for (const auto &basin : outlet->basins)
            if (basin)
                dpDrawBasinLabelBlock(*basin, basinDataMark);
}

void DrawTinVertexElevations() {
    if (!g_elevationsatt.on)
        return;
    dpApplyDisplayAttribute(g_elevationsatt);
    // The background colour behind each text keeps it readable.
    const zyl::Color4 background = zyl::BackgroundColor();
    for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next) {
        if (!tin->visible || !tin->vertices.head)
            continue;
        GlDrawStateSaver saver;
        saver.Set(2, 1, false);
        dpApplyDisplayAttribute(g_elevationsatt);
        dpDrawScreenLabels(dpTinVertexElevationLabels(*tin), &background);
    }
}

constexpr int kTinContourLabelModule = 0;

bool AnyTinDatasetShowsContours() {
    for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next) {
        const functionrec *dataset = tin->vertices.scalarDatasets.GetActiveFunction();
        if (dataset && dataset->contourOptions && dataset->contourOptions->contoursatt.on)
            return true;
    }
    return false;
}

// Each TIN's labels in its active dataset's contour record, its levels
// refreshed; Escape stops the walk.
void DrawTinContourLabels(bool &abort) {
    if (!AnyTinDatasetShowsContours())
        return;
    for (tinrecord *tin = tnTinList().head; tin && !abort; tin = tin->next) {
        if (!tin->visible || !tin->vertices.head || !tin->contourLabels)
            continue;
        cnSelectDatasetContourOptions(kTinContourLabelModule,
                                      tin->vertices.scalarDatasets.GetActiveFunction());
        cnDrawLabels(*tin->contourLabels, abort);
    }
}

void DrawDemContourLabels(bool &abort) {
    const auto dem = zyl::dem::GetActiveDem();
    if (abort || !dem || !dem->IsVisible() || !dem->contourLabels)
        return;
    cnSetCurrentContourOptions(cnGetGlobalContourOptions());
    cnDrawLabels(*dem->contourLabels, abort);
}

void DrawGridContourLabels(bool &abort) {
    const fdgridrecord *grid = fdGetActiveGrid();
    const functionrec *dataset = grid ? grid->scalarlist.GetActiveFunction() : nullptr;
    cnContourOptions *options = dataset ? dataset->contourOptions.get() : nullptr;
    fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    if (abort || !options || !options->contoursatt.on || !frame->contourLabels)
        return;
    cnSetCurrentContourOptions(options);
    cnDrawLabels(*frame->contourLabels, abort);
}

// The labels of the current frame while its grid is the active grid with
// cells, then of every further frame whose grid has cells.
void DrawGridFrameLabels(const zyl::displayattribute &attribute,
                         void (*draw)(const fdgridframe *)) {
    if (!attribute.on)
        return;
    const fdgridframe *current = fdSetCurrentGridFrame(nullptr);
    const fdgridrecord *active = fdGetActiveGrid();
    if (active && current->grid == active && !active->cells.empty())
        draw(current);
    for (const fdgridframe *frame : fdGridFrameList())
        if (frame != current && frame->grid && !frame->grid->cells.empty())
            draw(frame);
    grSetPrimitive(0);
}

constexpr int kOverlayCrossSectionCoverage = 21;
constexpr int kOverlayStormDrainCoverage = 28;

// The ids of the feature points, arcs and polygons, and the super-junction
// numbers of a storm-drain coverage, each in its own font.
void DrawFeatureIds() {
    if (!feCoverageList().list)
        return;
    if (g_featurepointidatt.on) {
        dpApplyDisplayAttribute(g_featurepointidatt);
        dpDrawFeaturePointIds();
    }
    const int activeType = feGetCoverageType(feGetActiveCoverage());
    const bool crossSectionIds = activeType == kOverlayCrossSectionCoverage && g_xsIdsAtt.on;
    if (crossSectionIds || g_featurearcidatt.on) {
        dpApplyDisplayAttribute(crossSectionIds ? g_xsIdsAtt : g_featurearcidatt);
        dpDrawArcLabels();
    }
    if (g_featurepolyidatt.on) {
        dpApplyDisplayAttribute(g_featurepolyidatt);
        dpDrawPolygonLabels();
    }
    if (activeType == kOverlayStormDrainCoverage && g_SuperJuncNumAtt.on) {
        dpApplyDisplayAttribute(g_SuperJuncNumAtt);
        dpDrawSuperJunctionNumbers();
    }
}

void DrawGridOrientationIndexOverlay() {
    const fdgridrecord *grid = fdGetActiveGrid();
    if (!g_2Dgridorientationindicesatt.on || !grid || grid->cells.empty())
        return;
    grSetPrimitive(0);
    dpDrawGridOrientationIndices();
    grSetPrimitive(0);
}

// Drawn twice, a box disappears again.
void DrawHydrographIconBoxes() {
    const std::vector<dpIconBox> boxes = dpHydrographIconBoxes();
    if (boxes.empty())
        return;
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    const int previous = grSetLogicOp(1);
    grSetColorRGB(g_xoratt.color);
    for (const dpIconBox &box : boxes)
        grFillRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
    grSetPrimitive(0);
    grSetLogicOp(previous);
}

} // namespace

void dpDrawBasinLabelBlock(const DrainageUnit &basin, bool basinDataMark) {
    GlDrawStateSaver saver;
    saver.Set(1, 1, false);
    DrawBasinLeaderArrow(basin);
    dpApplyDisplayAttribute(g_basinattributeatt);
    float dummyWidth = 0, lineHeight = 0;
    BasinTextMetrics(dummyWidth, lineHeight);
    dpDrawScreenLabels(dpBasinLabelBlock(basin, basinDataMark, dummyWidth, lineHeight),
                       BasinTextColour());
}

void dpDrawSceneOverlays() {
    bool abort = false;
    DrawTinContourLabels(abort);
    DrawDemContourLabels(abort);
    DrawGridContourLabels(abort);
    DrawGridFrameLabels(g_2Dgridnodalelevationsatt, fdDrawElevationLabels);
    DrawGridFrameLabels(g_2Dgridscalarsatt, fdDrawValueLabels);
    DrawFeatureIds();
    DrawTinVertexElevations();
    DrawTinDrainageLabels();
    DrawDrainageCoverageLabels();
    DrawGridOrientationIndexOverlay();
    dpDrawBasinLabels();
    dpDrawOutletLabels();
    dpDrawTinTerminusNames();
    dpDrawDiversionLabels();
    DrawHydrographIconBoxes();
}
