#include "source/display/gl/EFlowDistanceLegend.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/gl/cnContourColorWalk.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/gl/dpFlowDistanceDrawing.h"
#include "source/display/gl/dpLegendPlacement.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

void dpSetFlowBandColor(const cnContourOptions &options, std::size_t band) {
    if (options.colors.empty())
        return;
    const auto &rgb = options.colors[std::min(band, options.colors.size() - 1)];
    grSetColorRGB(zyl::Color4{rgb[0], rgb[1], rgb[2], 255});
}

} // namespace

EFlowDistanceLegend::EFlowDistanceLegend() : EGeneralLegend("Flow Distances") {
    title = "Flow Distances";
    itemspacing = 200;
}

void EFlowDistanceLegend::Draw() {
    const cnContourOptions &options = *cnGetCurrentContourOptions();
    int windowWidth = 0;
    int windowHeight = 0;
    dpLegendDeviceSize(windowWidth, windowHeight);
    if (windowWidth < width || windowHeight < itemspacing) {
        gnShowMessage(gnMessageInformation,
                      "The legend cannot be displayed because the graphics window is too small.",
                      false);
        return;
    }
    const double largest = dpGetMaxFlowDistance();
    const bool fill = options.contourmethod != 0;
    const int count = int(options.values.size()) - (fill ? 1 : 0);
    if (count < 1 || std::fabs(largest) <= 1e-6)
        return;
    const double step = largest / count;
    cnSetContourRamp();
    const double sx = grGetPixelScaleX();
    const double sy = grGetPixelScaleY();
    const int band = int(sy * itemspacing / count);
    if (band <= 0) {
        gnShowMessage(gnMessageWarning,
                      "Specified legend box too small for the number of contour intervals.", false);
        return;
    }
    grSetFont(font, nullptr);
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);

    std::vector<std::string> texts;
    float widest = 0;
    for (int i = 0; i < count; ++i) {
        texts.push_back(std::to_string(int(i * step)));
        float textWidth = 0;
        grGetTextExtent(texts.back(), &textWidth, nullptr, nullptr, false);
        widest = std::max(widest, textWidth);
    }
    float titleWidth = 0;
    float titleHeight = 0;
    float titleDescent = 0;
    grGetTextExtent(title, &titleWidth, &titleHeight, &titleDescent, false);
    const int textBlock = int(2 * (titleHeight + titleDescent));
    dpLegendBlock block;
    block.width = int(widest + sx * width);
    block.height = count * band;
    block.titleHalf = textBlock / 2;
    block.textWidth = int(titleWidth);
    const dpLegendOrigin origin = dpPlaceLegend(*this, block);
    dpDrawLegendTitle(*this, title, origin);

    if (!options.colors.empty()) {
        const auto &zero = options.colors.front();
        if (RGBtoReservedIndex(zyl::Color4{zero[0], zero[1], zero[2], 0}) == 1)
            outlineColor = 0;
    }
    if (band <= 3 * sy)
        outline = false;
    const int boxWidth = int(sx * width);
    const int textDrop = int(sy * textBlock / 3);
    const int textLeft = int(origin.left + boxWidth + 7 * sx);
    // Half a band for 0, a band each up to the last, half a band to close.
    int bottom = origin.top + count * band;
    int sinceText = 0;
    for (int i = 0; i <= count; ++i) {
        const int boxHeight = i == 0 || i == count ? band / 2 : band;
        dpSetFlowBandColor(options, std::size_t(i));
        dpFillLegendBox(origin.left, bottom - boxHeight, boxWidth, boxHeight, outline,
                        outlineColor);
        if (i < count && (i == 0 || sinceText >= textBlock)) {
            grDrawColoredText(texts[std::size_t(i)],
                              Pt3d(textLeft, bottom - boxHeight + textDrop, 0), fontcolor);
            sinceText = 0;
        }
        sinceText += boxHeight;
        bottom -= boxHeight;
    }
    grFlush();
}

std::shared_ptr<EFlowDistanceLegend> dpGetFlowDistanceLegend() {
    static const auto legend = std::make_shared<EFlowDistanceLegend>();
    return legend;
}
