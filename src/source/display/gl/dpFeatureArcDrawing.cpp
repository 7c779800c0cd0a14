#include "source/display/gl/dpFeatureArcDrawing.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/view/vwViewTransform.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/CoverageType.h"
#include "source/Hydraulics/UrbanStormDrain/SwmmLinkAttClasses.h"
#include "source/display/EDispAtt.h"
#include "source/display/dpArcDrawRules.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpMapDisplaySwitches.h"
#include "source/display/dpScreenGeometry.h"
#include "source/display/dpScreenLabel.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int kCrossSectionCoverage = 21;
constexpr int kGsshaStormDrainArcCoverage = 28;
constexpr int kLinkNumberColumn = 2;

void DrawArcPolyline(const farcrec *arc) {
    std::vector<Pt3d> points;
    feGetArcPoints(arc, points, nullptr);
    if (points.empty())
        return;
    grMoveTo3DPoint(points.front());
    for (size_t k = 1; k < points.size(); ++k)
        grLineTo3DPoint(points[k]);
    grSetPrimitive(0);
}

// Calls the drawing for every shown arc of every visible coverage, in list
// order, until Escape.
template <typename Draw> void ForEachShownArc(bool &abort, Draw draw) {
    const zyl::coveragerec *active = feGetActiveCoverage();
    for (zyl::coveragerec *coverage = feCoverageList().list; coverage; coverage = coverage->next) {
        if (!coverage->visible)
            continue;
        for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next) {
            if (!arc->visible)
                continue;
            draw(arc, coverage == active);
            if ((abort = gnEscapePressed() != 0))
                return;
        }
    }
}

void DrawArcLabelText(const std::string &text, const farcrec *arc) {
    const zyl::Color4 black;
    grDrawText(text, dpWorldToScreenPoint(arc->labelloc), 0, &black);
}

} // namespace

bool dpApplyArcAttribute(const farcrec *arc, bool activeCoverage) {
    const dpArcLineChoice choice = dpChooseArcLine(arc);
    if (!choice.Drawn())
        return false;
    int width = 0;
    if (choice.stormDrainLink) {
        const EDispAttLine &line = SwmmLinkAttClasses::ESwmmLinkAtt::DisplayAtt();
        dpApplyLineOptionAttribute(line);
        width = line.width;
    } else {
        dpApplyDisplayAttribute(*choice.attribute);
        width = choice.attribute->u.line.width;
    }
    if (!activeCoverage) {
        grSetPointSize(width + 1);
        grSetColorRGB(g_inactivecoverageatt.color);
    }
    return true;
}

void dpDrawFeatureArcs(bool &abort) {
    abort = false;
    ForEachShownArc(abort, [](farcrec *arc, bool active) {
        feRefreshArcAdverseFlag(arc);
        if (dpApplyArcAttribute(arc, active))
            dpDrawFeatureArc(arc, false, active);
    });
}

void dpDrawFeatureArc(const farcrec *arc, bool withVertices, bool activeCoverage) {
    bool arrow = false, alongArc = false;
    dpGetArcArrowMode(arc, arrow, alongArc);
    const bool colourByFlow = activeCoverage && arrow && g_adverseatt.on;
    std::vector<Pt3d> points;
    feGetArcPoints(arc, points, nullptr);
    if (points.empty())
        return;
    grMoveTo3DPoint(points.front());
    for (size_t k = 1; k < points.size(); ++k) {
        if (colourByFlow)
            grSetColorRGB(dpIsSegmentAgainstFlow(points[k - 1].z, points[k].z, alongArc)
                              ? g_adverseatt.color
                              : g_streamfeatureatt.color);
        grLineTo3DPoint(points[k]);
    }
    if (withVertices && g_featurearcpointatt.on)
        for (const fpointptrrec *entry = arc->points; entry; entry = entry->next) {
            dpApplyDisplayAttribute(g_featurearcpointatt);
            grDrawPointAtPoint(entry->fpoint->loc, 0);
        }
    grSetPrimitive(0);
}

void dpDrawArcHighlight(const farcrec *arc) {
    const zyl::displayattribute *typed = dpChooseArcHighlightLine(arc);
    if (!typed)
        return;
    zyl::displayattribute scratch;
    scratch.type = zyl::LINE_ATT;
    scratch.u.line.width = typed->u.line.width;
    scratch.u.line.style = typed->u.line.style;
    dpApplyDisplayAttribute(scratch);
    DrawArcPolyline(arc);
}

void dpDrawStreamArrows(bool &abort) {
    abort = false;
    if (!dpArcStreamArrows(false, false))
        return;
    GlDrawStateSaver saver;
    saver.Set(1, 1, false);
    grSetPolygonStipple(false);
    ForEachShownArc(abort, [](farcrec *arc, bool active) {
        if (!dpApplyArcAttribute(arc, active))
            return;
        bool arrow = false, alongArc = false;
        dpGetArcArrowMode(arc, arrow, alongArc);
        Pt3d midpoint, directionVertex;
        if (arrow && dpGetArcMidpoint(arc, midpoint, directionVertex, alongArc))
            dpDrawArcArrowhead(midpoint, directionVertex);
    });
}

void dpDrawArcArrowhead(const Pt3d &midpoint, const Pt3d &directionVertex) {
    Pt2d from, tip;
    vwWorldToScreen(midpoint, from.x, from.y);
    vwWorldToScreen(directionVertex, tip.x, tip.y);
    std::array<Pt2d, 3> corners;
    if (!dpArcArrowCorners(from, tip, corners))
        return;
    const double triangle[3][2] = {
        {corners[0].x, corners[0].y}, {corners[1].x, corners[1].y}, {corners[2].x, corners[2].y}};
    grDrawPolygon(3, triangle);
}

void dpDrawArcLabels() {
    zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage || !coverage->visible)
        return;
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    const bool crossSections =
        feGetCoverageType(coverage) == kCrossSectionCoverage && g_xsIdsAtt.on;
    for (const farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        if (arc->IsVisible() && !(crossSections && dpDrawCrossSectionId(arc)))
            dpDrawArcId(arc);
}

void dpDrawArcId(const farcrec *arc) {
    dpApplyDisplayAttribute(g_featurearcidatt);
    DrawArcLabelText(std::to_string(arc->id), arc);
}

bool dpDrawCrossSectionId(const farcrec *arc) {
    if (!arc->atts || !arc->atts->crossSectionId)
        return false;
    dpApplyDisplayAttribute(g_xsIdsAtt);
    DrawArcLabelText("csid: " + std::to_string(*arc->atts->crossSectionId), arc);
    return true;
}

void dpDrawArcSymbols() {
    zyl::coveragerec *active = feGetActiveCoverage();
    for (zyl::coveragerec *coverage = feCoverageList().list; coverage; coverage = coverage->next) {
        if (!coverage->visible)
            continue;
        const bool superlinks = coverage == active && g_SuperLinkNumAtt.on &&
                                feGetCoverageType(coverage) == kGsshaStormDrainArcCoverage;
        for (const farcrec *arc = coverage->arclist.list; arc; arc = arc->next) {
            if (!arc->visible)
                continue;
            const int type = arc->Type();
            zyl::displayattribute *symbol = type == 1 && g_trapedgesatt.on ? &g_trapedgesatt
                                            : type == 8 && g_breakpointedgesatt.on
                                                ? &g_breakpointedgesatt
                                                : nullptr;
            if (symbol) {
                grSetColorRGB(symbol->color);
                grDrawPointSymbol(arc->labelloc, symbol->u.symbol.symbolid, symbol->u.symbol.size);
            }
            int linkNumber = 0;
            if (superlinks && type == 45 &&
                cov::Atts(coverage).GetArcAtt(arc->id, kLinkNumberColumn, linkNumber)) {
                dpApplyDisplayAttribute(g_SuperLinkNumAtt);
                grDrawText(std::to_string(linkNumber), arc->labelloc, 0, nullptr);
            }
        }
    }
}
