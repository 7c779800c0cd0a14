#include "source/display/gl/dpLegendPlacement.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/ELegend.h"
#include "source/display/dpLegendStacking.h"

#include <algorithm>

void dpLegendDeviceSize(int &width, int &height) {
    width = 0;
    height = 0;
    if (const zyl::opengl::Device *device = grGetCurrentDevice())
        device->GetClientSize(width, height, false);
}

dpLegendOrigin dpPlaceLegend(const ELegend &legend, const dpLegendBlock &block) {
    int width = 0;
    int height = 0;
    dpLegendDeviceSize(width, height);
    const double sx = grGetPixelScaleX();
    const double sy = grGetPixelScaleY();
    std::array<int, 4> &stack = dpLegendStacking();
    const int rightLeft = int(width - std::max(block.textWidth, block.width) - 10 * sx);
    const int bottomTop = int(height - 15 * sy - block.height - block.titleHalf);
    const int topTop = int(block.titleHalf + 15 * sy);
    dpLegendOrigin origin;
    switch (legend.location) {
    case ELegend::TopLeft:
        origin = {int(10 * sx), topTop + stack[0]};
        break;
    case ELegend::BottomLeft:
        origin = {int(10 * sx), bottomTop - stack[1]};
        break;
    case ELegend::TopRight:
        origin = {rightLeft, topTop + stack[2]};
        break;
    case ELegend::BottomRight:
        origin = {rightLeft, bottomTop - stack[3]};
        break;
    case ELegend::Screen:
        origin = {int(legend.xLoc / 100 * width), int(legend.yLoc / 100 * height)};
        break;
    default: {
        double x = 0;
        double y = 0;
        vwWorldToScreenXYZ(legend.xLoc, legend.yLoc, legend.zLoc, x, y);
        origin = {int(x), int(y)};
        break;
    }
    }
    if (legend.location >= ELegend::TopLeft && legend.location <= ELegend::BottomRight)
        stack[std::size_t(legend.location)] += int(30 * sy + block.height);
    return origin;
}

void dpDrawLegendTitle(const ELegend &legend, const std::string &title,
                       const dpLegendOrigin &origin) {
    grSetFont(legend.font, nullptr);
    grDrawColoredText(title, Pt3d(origin.left, origin.top - 4 * grGetPixelScaleY(), 0),
                      legend.fontcolor);
}

void dpFillLegendBox(int x, int y, int width, int height, bool outline, int outlineColor) {
    const int shown = std::max(height, 2);
    grFillRect(x, y, width, shown);
    if (outline) {
        grSetReservedColor(outlineColor);
        grFrameRect(x, y, width, shown);
    }
    grSetPrimitive(0);
}
