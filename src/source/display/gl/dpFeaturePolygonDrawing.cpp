#include "source/display/gl/dpFeaturePolygonDrawing.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/graphics/gl/grTessellation.h"
#include "source/Feature/CoverageType.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpPolygonDrawRules.h"
#include "source/display/dpScreenLabel.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"

#include <vector>

namespace {

void ApplyPolygonPaint(const dpPolygonPaint &paint) {
    if (paint.attribute)
        dpApplyDisplayAttribute(*paint.attribute);
    if (paint.inactiveColour)
        grSetColorRGB(g_inactivecoverageatt.color);
    else if (paint.colour)
        grSetColorRGB(*paint.colour);
    if (paint.stipple)
        grSetPolygonStipple(*paint.stipple);
    if (paint.pattern)
        grSetPolygonPattern(*paint.pattern);
}

// Paints every shown polygon of the coverage; false when Escape stopped it.
template <typename Draw>
bool PaintCoveragePolygons(const zyl::coveragerec *coverage, bool active, bool outline, Draw draw) {
    const int type = feGetCoverageType(coverage);
    for (const fpolyrec *poly = coverage->polylist.list; poly; poly = poly->next) {
        if (!poly->visible)
            continue;
        const dpPolygonPaint paint = dpChoosePolygonPaint(*poly, type, active, outline);
        if (paint.drawn) {
            ApplyPolygonPaint(paint);
            draw(poly);
        }
        if (gnEscapePressed() != 0)
            return false;
    }
    return true;
}

void DrawPolygonLoopOutline(const std::vector<Pt3d> &loop) {
    if (loop.empty())
        return;
    grMoveTo3DPoint(loop.front());
    for (size_t k = 1; k < loop.size(); ++k)
        grLineTo3DPoint(loop[k]);
    grLineTo3DPoint(loop.front());
}

} // namespace

void dpFillPolygons(bool &abort) {
    abort = false;
    dpCollectSoilTypeIds();
    dpCollectLandUseIds();
    const auto fill = [](const fpolyrec *poly) {
        dpFillPolygon(poly);
        grSetPolygonStipple(false);
    };
    const zyl::coveragerec *active = feGetActiveCoverage();
    for (const zyl::coveragerec *coverage = feCoverageList().list; coverage;
         coverage = coverage->next)
        if (coverage != active && coverage->visible &&
            !PaintCoveragePolygons(coverage, false, false, fill)) {
            abort = true;
            return;
        }
    if (active && active->visible && !PaintCoveragePolygons(active, true, false, fill))
        abort = true;
}

void dpDrawPolygonOutlines(bool &abort) {
    abort = false;
    const zyl::coveragerec *active = feGetActiveCoverage();
    for (const zyl::coveragerec *coverage = feCoverageList().list; coverage;
         coverage = coverage->next)
        if (coverage->visible &&
            !PaintCoveragePolygons(coverage, coverage == active, true,
                                   [](const fpolyrec *poly) { dpOutlinePolygon(poly, false); })) {
            abort = true;
            return;
        }
}

void dpFillPolygon(const fpolyrec *poly) {
    PolygonLoops loops;
    poly->GetLoopPoints(loops, false);
    std::vector<std::vector<Pt3d>> holes;
    for (const LoopPoints &hole : loops.inner)
        holes.push_back(hole.locations);
    grSetPrimitive(0);
    grDrawPolygonWithHoles(loops.outer.locations, {}, holes,
                           std::vector<std::vector<double>>(holes.size()), true);
}

void dpOutlinePolygon(const fpolyrec *poly, bool withHoles) {
    PolygonLoops loops;
    poly->GetLoopPoints(loops, !withHoles);
    DrawPolygonLoopOutline(loops.outer.locations);
    if (withHoles)
        for (const LoopPoints &hole : loops.inner)
            DrawPolygonLoopOutline(hole.locations);
    grSetPrimitive(0);
}

void dpDrawPolygonLabels() {
    const zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage || !coverage->visible)
        return;
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    const int type = feGetCoverageType(coverage);
    for (const fpolyrec *poly = coverage->polylist.list; poly; poly = poly->next) {
        if (!poly->visible || poly->id == 0)
            continue;
        dpApplyDisplayAttribute(g_featurepolyidatt);
        grDrawText(dpPolygonLabelText(*poly, type), dpWorldToScreenPoint(poly->labelloc), 0,
                   nullptr);
    }
}
