#include "source/display/gl/dpScreenDrawing.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/datasets/Gages.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/view/vwViewTransform.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/Feature/CoverageType.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flFindBasinAtPoint.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDragInput.h"
#include "source/display/dpScreenGeometry.h"

#include <cmath>

namespace {

constexpr int kGageSymbol = 10;
constexpr int kGageArrowSize = 10;
constexpr int kBlackReservedColour = 1;

struct ScreenTextExtent {
    int width = 0, height = 0, descent = 0;
};

ScreenTextExtent MeasureScreenText(const std::string &text) {
    float width = 0, height = 0, descent = 0;
    grGetTextExtent(text, &width, &height, &descent, false);
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)),
            static_cast<int>(std::lround(descent))};
}

// The box around the position and the leader from the anchor to it; drawn
// twice it is gone again.
void ToggleLabelBox(const Pt2i &anchor, const Pt2i &position, const std::string &text) {
    const std::array<int, 4> box = dpGetTextBoxAround(position, text);
    grFillRect(box[0], box[1], box[2] - box[0], box[3] - box[1]);
    grMoveTo(anchor.x, anchor.y);
    grLineTo(position.x, position.y);
    grFlush();
}

} // namespace

void dpDrawArrowhead(const Pt2i &tail, const Pt2i &head, double position, int size) {
    std::array<Pt2i, 3> corners;
    if (!dpArrowheadCorners(tail, head, position, size, corners))
        return;
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    const double polygon[4][2] = {{double(corners[0].x), double(corners[0].y)},
                                  {double(corners[1].x), double(corners[1].y)},
                                  {double(corners[2].x), double(corners[2].y)},
                                  {double(corners[0].x), double(corners[0].y)}};
    grDrawPolygon(4, polygon);
}

std::array<int, 4> dpGetTextBoxAround(const Pt2i &point, const std::string &text) {
    const ScreenTextExtent extent = MeasureScreenText(text);
    return dpTextBoxAround(point, extent.width, extent.height, extent.descent);
}

Pt2i dpGetTextOriginAround(const Pt2i &point, const std::string &text) {
    const ScreenTextExtent extent = MeasureScreenText(text);
    return dpTextOriginAround(point, extent.width, extent.height, extent.descent);
}

void dpDragLabelBox(Pt2i &anchor, const std::string &text) {
    GlDrawStateSaver saver;
    saver.Set(0, 1, false);
    const int previousLogicOp = grSetLogicOp(1);
    // The program's exclusive-or colour, as the highlights use it.
    grSetColorRGB(g_xoratt.color);
    Pt2i position = anchor;
    ToggleLabelBox(anchor, position, text);
    while (dpIsLeftButtonDown()) {
        const Pt2i cursor = dpGetCursorPixel(position);
        if (cursor == position)
            continue;
        ToggleLabelBox(anchor, position, text);
        position = cursor;
        ToggleLabelBox(anchor, position, text);
    }
    ToggleLabelBox(anchor, position, text);
    grSetLogicOp(previousLogicOp);
    anchor = position;
}

void dpPlaceBasinLabel(const Pt2i &click) {
    Pt3d world;
    if (vwIsPointHidden(click, world))
        return;
    DrainageUnit *basin = flFindBasinAtPoint(world, feGetCoverageOfType(0, nullptr));
    if (!basin) {
        gnBeep();
        return;
    }
    basin->hasLabelPos = true;
    basin->labelAnchor = Pt3d(world.x, world.y, 0);
    // A click without a drag leaves the label at the click.
    Pt2i drop = click;
    if (dpIsLeftButtonDown())
        dpDragLabelBox(drop, "dummystring");
    Pt3d dropped;
    if (!vwIsPointHidden(drop, dropped)) {
        basin->labelPos.x = dropped.x;
        basin->labelPos.y = dropped.y;
    }
    RequestGraphicsRefresh();
}

void dpDrawGages() {
    const GageSettings &settings = gaGages().settings;
    for (const gagerec &gage : gaGages().gages) {
        if (!gage.visible)
            continue;
        if (settings.showGages) {
            grSetColorRGB(gage.color);
            grDrawPointSymbol(gage.location, kGageSymbol, settings.size);
        }
        if (settings.showNames) {
            grSetColorRGB(zyl::Color4{});
            grDrawTextOffsetScaled(gage.name, gage.location, 0, nullptr, 6, -6);
        }
        if (!settings.showVectors)
            continue;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        vwWorldToScreen(gage.location, x0, y0);
        vwWorldToScreen(gage.location + gage.direction, x1, y1);
        const double span = std::hypot(x1 - x0, y1 - y0);
        if (!(span > 0))
            continue;
        const Pt2i tail(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)));
        const Pt2i head(static_cast<int>(std::lround(x0 + (x1 - x0) * settings.length / span)),
                        static_cast<int>(std::lround(y0 + (y1 - y0) * settings.length / span)));
        GlDrawStateSaver saver;
        saver.Set(2, 1, false);
        grSetReservedColor(kBlackReservedColour);
        grMoveTo(tail.x, tail.y);
        grLineTo(head.x, head.y);
        dpDrawArrowhead(tail, head, 0, kGageArrowSize);
    }
}
