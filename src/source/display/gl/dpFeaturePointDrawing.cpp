#include "source/display/gl/dpFeaturePointDrawing.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/datasets/EDataSet.h"
#include "shared/etree/ETreeItem.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/CoverageType.h"
#include "source/Feature/DrainageOutlets.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/Hydraulics/UrbanStormDrain/SwmmNodeAttClasses.h"
#include "source/display/EDispAtt.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpPointDrawRules.h"
#include "source/display/dpScreenLabel.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"

#include <string>

namespace {

constexpr int kDrainagePointCoverage = 0;
constexpr int kGsshaPointCoverage = 3;
constexpr int kRainGageCoverage = 11;
constexpr int kRainGagePointType = 6;
constexpr int kRoutePointType = 29;
constexpr int kSwmmNodeType = 31;
constexpr int kLinkBreakType = 1;
constexpr int kJunctionNumberColumn = 2;
constexpr int kRainGageSymbol = 13;
constexpr int kRainGageSymbolSize = 32;

bool FeaturePointHasAtts(const fpointrec *point) { return point->node && point->node->atts; }

int FeaturePointTypeOf(const fpointrec *point) {
    return FeaturePointHasAtts(point) ? point->node->atts->type : -1;
}

// Calls the drawing for every shown node (kind 'n') and free point of the
// coverage, nodes first.
template <typename Draw>
void ForEachShownNodeAndPoint(const zyl::coveragerec *coverage, Draw draw) {
    for (const fpointrec *node = coverage->nodelist.list; node; node = node->next)
        if (node->kind == 'n' && node->visible)
            draw(node);
    for (const fpointrec *point = coverage->pointlist.list; point; point = point->next)
        if (point->visible)
            draw(point);
}

// The three passes of the point drawing over one coverage; false when
// Escape stopped it.
bool DrawCoveragePoints(const zyl::coveragerec *coverage, bool active) {
    const auto drawOne = [active](const fpointrec *point, bool arcPoint) {
        dpApplyDisplayAttribute(g_featurepointatt);
        if (arcPoint)
            dpApplyDisplayAttribute(g_featurearcpointatt);
        if (!active)
            grSetColorRGB(g_inactivecoverageatt.color);
        if (!active || !dpDrawSpecialPointSymbol(point))
            grDrawPointAtPoint(point->loc, 1);
        return gnEscapePressed() == 0;
    };
    for (const fpointrec *node = coverage->nodelist.list; node; node = node->next)
        if (node->kind == 'n' && node->visible && FeaturePointHasAtts(node) &&
            g_featurepointatt.on && !drawOne(node, false))
            return false;
    for (const fpointrec *node = coverage->nodelist.list; node; node = node->next)
        if (node->kind == 'n' && node->visible && !FeaturePointHasAtts(node) &&
            g_featurearcpointatt.on && !drawOne(node, true))
            return false;
    for (const fpointrec *point = coverage->pointlist.list; point; point = point->next)
        if (point->visible && g_featurepointatt.on && !drawOne(point, false))
            return false;
    return true;
}

// Draws the symbol of the attribute at each shown node and point of the
// type in the visible coverages of a coverage type, in the symbol's colour
// when the coverage is active.
template <typename Qualifies>
void DrawTypedPoints(int coverageType, const zyl::Color4 &colour, int symbol, int size,
                     Qualifies qualifies) {
    const zyl::coveragerec *active = feGetActiveCoverage();
    for (zyl::coveragerec *coverage = feCoverageList().list; coverage; coverage = coverage->next) {
        if (!coverage->visible || feGetCoverageType(coverage) != coverageType)
            continue;
        grSetColorRGB(coverage == active ? colour : g_inactivecoverageatt.color);
        ForEachShownNodeAndPoint(coverage, [&](const fpointrec *point) {
            if (qualifies(point))
                grDrawPointSymbol(point->loc, symbol, size);
        });
    }
}

void DrawPointsOfType(const zyl::displayattribute &attribute, int pointType) {
    DrawTypedPoints(kDrainagePointCoverage, attribute.color, attribute.u.symbol.symbolid,
                    attribute.u.symbol.size, [pointType](const fpointrec *point) {
                        return FeaturePointTypeOf(point) == pointType;
                    });
}

} // namespace

void dpDrawFeaturePoints(bool &abort) {
    abort = false;
    const zyl::coveragerec *active = feGetActiveCoverage();
    if (active && active->visible && !DrawCoveragePoints(active, true)) {
        abort = true;
        return;
    }
    for (const zyl::coveragerec *coverage = feCoverageList().list; coverage;
         coverage = coverage->next)
        if (coverage != active && coverage->visible && !DrawCoveragePoints(coverage, false)) {
            abort = true;
            return;
        }
}

void dpDrawFeaturePoint(const fpointrec *point, bool inactive) {
    dpApplyDisplayAttribute(g_featurepointatt);
    if (inactive) {
        if (!FeaturePointHasAtts(point))
            dpApplyDisplayAttribute(g_featurearcpointatt);
        grSetColorRGB(g_inactivecoverageatt.color);
    } else {
        if (dpDrawSpecialPointSymbol(point))
            return;
        if (!FeaturePointHasAtts(point))
            dpApplyDisplayAttribute(g_featurearcpointatt);
    }
    grDrawPointAtPoint(point->loc, 1);
}

bool dpDrawSpecialPointSymbol(const fpointrec *point) {
    zyl::displayattribute *symbol = dpGsshaElevationSymbol(point);
    if (!symbol && dpIsStormDrainInlet(point))
        symbol = &g_inletsatt;
    if (!symbol)
        return false;
    dpApplyDisplayAttribute(*symbol);
    grDrawPointSymbol(point->loc, symbol->u.symbol.symbolid, symbol->u.symbol.size);
    return true;
}

void dpDrawFeaturePointIds() {
    const zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage || !coverage->visible)
        return;
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    const zyl::Color4 black;
    ForEachShownNodeAndPoint(coverage, [&black](const fpointrec *point) {
        if (!FeaturePointHasAtts(point))
            return;
        dpApplyDisplayAttribute(g_featurepointidatt);
        grDrawText(std::to_string(point->node->id), dpWorldToScreenPoint(point->loc), 0, &black);
    });
}

void dpDrawOutletPoints() { DrawPointsOfType(g_featureterminusatt, kOutletPointType); }

void dpDrawRoutePoints() { DrawPointsOfType(g_routeptatt, kRoutePointType); }

void dpDrawSwmmNodes() {
    const EDispAttSymbol &node = SwmmNodeAttClasses::ESwmmNodeAtt::DisplayAtt();
    for (const int coverageType : {26, 27, 29})
        DrawTypedPoints(
            coverageType, node.GetColor(), node.symbolId, node.size,
            [](const fpointrec *point) { return FeaturePointTypeOf(point) == kSwmmNodeType; });
}

void dpDrawLinkBreaks() {
    DrawTypedPoints(kGsshaPointCoverage, g_linkbreaksatt.color, g_linkbreaksatt.u.symbol.symbolid,
                    g_linkbreaksatt.u.symbol.size, [](const fpointrec *point) {
                        return point->kind == 'n' ? dpIsLinkBreakNode(point)
                                                  : FeaturePointTypeOf(point) == kLinkBreakType;
                    });
}

void dpDrawSuperJunctionNumbers() {
    zyl::coveragerec *coverage = gssha::EModelControl::GetActiveStDrainCoverage();
    if (!coverage || !coverage->visible || coverage != feGetActiveCoverage())
        return;
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    for (const fpointrec *node = coverage->nodelist.list; node; node = node->next) {
        int number = 0;
        if (node->kind != 'n' || !FeaturePointHasAtts(node) || !node->node->atts->superjunction ||
            !cov::Atts(coverage).GetPtNodeAtt(node->node->id, kJunctionNumberColumn, number))
            continue;
        dpApplyDisplayAttribute(g_SuperJuncNumAtt);
        grDrawText(std::to_string(number), dpWorldToScreenPoint(node->loc), 0, nullptr);
    }
}

void dpDrawRainGageDatasets() {
    const zyl::Color4 black;
    for (zyl::coveragerec *coverage = feCoverageList().list; coverage; coverage = coverage->next) {
        if (feGetCoverageType(coverage) != kRainGageCoverage || !coverage->treeitem ||
            !coverage->treeitem->IsChecked())
            continue;
        for (const fpointrec *point = coverage->pointlist.list; point; point = point->next) {
            if (FeaturePointTypeOf(point) != kRainGagePointType)
                continue;
            const zyl::EDataSet *dataset = point->node->atts->dataset.get();
            // A dataset without time steps holds no data.
            if (!dataset || dataset->GetNumTimeSteps() <= 0)
                continue;
            grDrawPointSymbol(point->loc, kRainGageSymbol, kRainGageSymbolSize);
            grSetColorRGB(black);
            grDrawTextOffsetScaled(dataset->GetNameStd(), point->loc, 0, nullptr, 11, -12);
        }
    }
}
