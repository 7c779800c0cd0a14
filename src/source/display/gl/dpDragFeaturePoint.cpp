#include "source/display/gl/dpDragFeaturePoint.h"

#include "Shared1/latlon/CovCoordSys.h"
#include "Shared1/latlon/LaCanEditInDisplayProjection.h"
#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/Feature/feFinishPointMove.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/gl/dpDragLoop.h"
#include "source/display/gl/dpHighlightPrimitives.h"
#include "source/display/gl/dpSelectionHighlights.h"
#include "source/display/seFeaturePointSelection.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kLinkBreakPoint = 1;
constexpr int kRoutePoint = 29;

// The symbol attribute of the point's kind while it is shown; none for a
// plain point.
const zyl::displayattribute *FeaturePointSymbol(const fpointrec &point) {
    if (!point.node || !point.node->atts)
        return nullptr;
    const int type = point.node->atts->type;
    if (type == kLinkBreakPoint && g_linkbreaksatt.on)
        return &g_linkbreaksatt;
    if (type == kRoutePoint && g_routeptatt.on)
        return &g_routeptatt;
    return nullptr;
}

// The point next to this one along the arc, from the end at which it is a
// node or around it when it is a vertex.
void CollectBandNeighbours(const fpointrec &point, const farcrec &arc,
                           std::vector<const fpointrec *> &neighbours) {
    std::vector<fpointrec *> points;
    arc.GetFpoints(points, nullptr);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] != &point)
            continue;
        if (i > 0)
            neighbours.push_back(points[i - 1]);
        if (i + 1 < points.size())
            neighbours.push_back(points[i + 1]);
    }
}

struct FeaturePointBandLine {
    const fpointrec *neighbour;
    const zyl::displayattribute *attribute;
};

std::vector<FeaturePointBandLine> FeaturePointBandLines(const fpointrec &point,
                                                        const zyl::coveragerec &coverage) {
    std::vector<FeaturePointBandLine> lines;
    auto addArc = [&](const farcrec *arc) {
        if (!arc)
            return;
        std::vector<const fpointrec *> neighbours;
        CollectBandNeighbours(point, *arc, neighbours);
        for (const fpointrec *neighbour : neighbours)
            lines.push_back({neighbour, &dpArcTypeAttribute(arc)});
    };
    if (point.node) {
        // A closed arc meets its node at both ends; its entries list it twice.
        std::vector<const farcrec *> seen;
        for (const farcptrrec *entry = point.node->arclist; entry; entry = entry->next)
            if (std::find(seen.begin(), seen.end(), entry->farc) == seen.end()) {
                seen.push_back(entry->farc);
                addArc(entry->farc);
            }
    } else {
        addArc(coverage.arclist.FindArcWithPoint(&point, false));
    }
    return lines;
}

// The point's symbol and the attached arc pieces: in exclusive-or mode, or in
// the background colour to erase them where they were drawn.
void DrawFeaturePointBand(const fpointrec &point, const zyl::coveragerec &coverage, bool erase) {
    const int logicOp = grSetLogicOp(erase ? 0 : 1);
    const bool depthWritesWereOff = grSetDepthWrite(false);
    for (const FeaturePointBandLine &line : FeaturePointBandLines(point, coverage)) {
        dpSetDragBandColour(*line.attribute, erase);
        grSetLineStyle(line.attribute->u.line.style, line.attribute->u.line.width);
        grMoveTo3DPoint(point.location);
        grLineTo3DPoint(line.neighbour->location);
    }
    if (const zyl::displayattribute *symbol = FeaturePointSymbol(point)) {
        dpSetDragBandColour(*symbol, erase);
        grDrawPointSymbol(point.location, symbol->u.symbol.symbolid, symbol->u.symbol.size);
    } else {
        const zyl::displayattribute &dot = point.node ? g_featurepointatt : g_featurearcpointatt;
        dpSetDragBandColour(dot, erase);
        grSetPointSize(dot.u.point.radius);
        grDrawPointAtPoint(point.location, 1);
    }
    grSetDepthWrite(depthWritesWereOff);
    grSetLogicOp(logicOp);
}

// Another node, free point or vertex of the coverage at the point's x and y.
bool AnotherFeaturePointAt(const fpointrec &point, const zyl::coveragerec &coverage) {
    for (const fpointrec *first : {coverage.nodelist.list, coverage.pointlist.list})
        for (const fpointrec *other = first; other; other = other->next)
            if (other != &point && gmEqualPointsXY(other->location.x, other->location.y,
                                                   point.location.x, point.location.y))
                return true;
    return false;
}

} // namespace

void dpDragFeaturePoint(fpointrec *point, bool snap) {
    zyl::coveragerec *coverage = point ? feCoverageOrActive(point->coverage) : nullptr;
    if (!coverage)
        return;
    const std::shared_ptr<zyl::LaICoordSys> system = coverage->coordsys;
    if (!zyl::LaCanEditInDisplayProjection(system, true))
        return;
    GlDrawStateSaver saver;
    saver.Set(0, 3, false);
    dpHighlightSelectedFeaturePoints(*coverage);
    seUnselectFeaturePoints(true);
    point->Select(true);
    DrawFeaturePointBand(*point, *coverage, true);
    grFlush();

    dpDragTarget target;
    target.start = point->location;
    target.snap = snap;
    target.moveTo = [point](const Pt3d &location) { point->location = location; };
    target.drawBand = [point, coverage] { DrawFeaturePointBand(*point, *coverage, false); };
    dpFollowDrag(target);

    // Told, not refused: the point stays where it was dropped.
    if (AnotherFeaturePointAt(*point, *coverage))
        gnShowMessage(gnMessageWarning, "Feature point already exists at that location.", false);
    feFinishPointMove(point);
}
