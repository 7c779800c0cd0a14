#include "shared/contours/gl/cnContourLegend.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "Shared1/util/StringPrintf.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnFormatContourValue.h"
#include "shared/contours/gl/cnContourColorWalk.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grLighting.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/EContourLegend.h"
#include "source/display/dpLegendStacking.h"
#include "source/display/gl/dpLegendPlacement.h"

#include <GL/gl.h>

#include <algorithm>
#include <limits>

namespace {

const char *const kContourLegendUnsetTitle = "Bad Programmer";

float cnLegendTextWidth(const std::string &text) {
    float width = 0;
    grGetTextExtent(text, &width, nullptr, nullptr, false);
    return width;
}

// Lighting goes off for the bar and comes back as it was.
class cnLegendUnlit {
  public:
    cnLegendUnlit() : m_lit(glIsEnabled(GL_LIGHTING) == GL_TRUE) { grDisableLighting(); }
    ~cnLegendUnlit() {
        if (m_lit)
            glEnable(GL_LIGHTING);
    }
    cnLegendUnlit(const cnLegendUnlit &) = delete;
    cnLegendUnlit &operator=(const cnLegendUnlit &) = delete;

  private:
    bool m_lit;
};

// The colour a box of a method-2 fill takes from the record's colours: the
// band below its level, the first band for the first level.
void cnSetBandColor(const cnContourOptions &options, int levelIndex) {
    const std::size_t band = std::size_t(std::max(levelIndex - 1, 0));
    if (band < options.colors.size()) {
        const auto &rgb = options.colors[band];
        grSetColorRGB(zyl::Color4{rgb[0], rgb[1], rgb[2], 255});
    }
}

zyl::Color4 cnCurrentPenColor() {
    zyl::Color4 colour;
    grGetColorRGB(colour);
    colour.f = 255;
    return colour;
}

void cnDrawContourLegendBar(EContourLegend &legend, const std::string &defaultTitle) {
    const cnContourOptions &options = *cnGetCurrentContourOptions();
    int windowWidth = 0;
    int windowHeight = 0;
    dpLegendDeviceSize(windowWidth, windowHeight);
    if (windowWidth < legend.width || windowHeight < legend.itemspacing) {
        gnShowMessage(gnMessageInformation,
                      "The contour legend will not fit on the screen. Decrease its size.", false);
        return;
    }
    // A record without levels or with a negative interval count has no bar
    // (and the band height would divide by zero).
    if (options.values.empty() || options.numinterval < 0)
        return;
    const double diff = options.values.back() - options.values.front();
    if (!(diff >= 1e-6))
        return;
    cnSetContourRamp();
    const double sx = grGetPixelScaleX();
    const double sy = grGetPixelScaleY();
    const int band = int(sy * (legend.itemspacing / (options.numinterval + 1)));
    if (band <= 0) {
        gnShowMessage(gnMessageWarning,
                      "Specified legend box too small for the number of contour intervals.", false);
        return;
    }
    grSetFont(legend.font, nullptr);
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    const cnLegendUnlit unlit;
    const std::string title =
        legend.title == kContourLegendUnsetTitle ? defaultTitle : legend.title;

    float widest = 0;
    for (double level : options.values) {
        std::string text;
        StringPrintf(text, "%lf", PrintfArg(level));
        widest = std::max(widest, cnLegendTextWidth(text));
    }
    float titleHeight = 0;
    float titleDescent = 0;
    float titleWidth = 0;
    grGetTextExtent(title, &titleWidth, &titleHeight, &titleDescent, false);
    const int textBlock = int(2 * (titleHeight + titleDescent));
    const int barHeight = (options.numinterval + 1) * band;
    dpLegendBlock block;
    block.width = int(widest + sx * legend.width);
    block.height = barHeight;
    block.titleHalf = textBlock / 2;
    block.textWidth = int(titleWidth);
    const dpLegendOrigin origin = dpPlaceLegend(legend, block);
    dpDrawLegendTitle(legend, title, origin);

    const bool fill = options.contourmethod == 1 || options.contourmethod == 2;
    const bool outline = fill && band > 3 * sy;
    int outlineColor = 1;
    if (!options.colors.empty()) {
        const auto &zero = options.colors.front();
        if (RGBtoReservedIndex(zyl::Color4{zero[0], zero[1], zero[2], 0}) == 1)
            outlineColor = 0;
    }
    const int boxWidth = int(sx * legend.width);
    const int textDrop = int(sy * textBlock / 3);
    const int lineHeight = int(sy * options.linethickness);
    // Boxes rise from the bar's bottom: the first level's is half a band.
    int bottom = origin.top + barHeight;
    int boxHeight = band / 2;
    int sinceText = 0;
    bool firstText = true;
    double value = 0;
    bool end = false;
    cnFirstContourValue(value, std::numeric_limits<double>::lowest(), end);
    while (!end) {
        if (options.contourmethod == 2)
            cnSetBandColor(options, cnCurrentValueIndex);
        const bool text = firstText || sinceText >= textBlock;
        const int drawn = options.contourmethod == 0 ? std::min(boxHeight, lineHeight) : boxHeight;
        const zyl::Color4 boxColor = cnCurrentPenColor();
        cnDrawLegendBox(legend, origin.left, bottom - boxHeight, boxWidth, drawn, outline,
                        outlineColor, value, text, textDrop, legend.fontcolor);
        grSetColorRGB(boxColor);
        sinceText = text ? boxHeight : sinceText + boxHeight;
        firstText = false;
        bottom -= boxHeight;
        const double previous = value;
        cnNextContourValue(value, end);
        if (end)
            break;
        boxHeight = legend.equalHeights ? int(barHeight - band) / std::max(options.numinterval, 1)
                                        : int((value - previous) * (barHeight - band) / diff);
    }
    if (fill) {
        if (options.contourmethod == 2)
            cnSetBandColor(options, int(options.values.size()) - 1);
        cnDrawLegendBox(legend, origin.left, bottom - band / 2, boxWidth, band / 2, outline,
                        outlineColor, value, false, textDrop, legend.fontcolor);
    }
    grFlush();
}

[[maybe_unused]] const bool g_cnContourLegendDrawingInstalled =
    (EContourLegendDrawHook() = &cnDrawContourLegendBar, true);

} // namespace

void cnDrawContourLegend(cnContourOptions *record, int kind, const std::string &title) {
    cnContourOptions *previous = cnGetCurrentContourOptions();
    cnContourOptions *options = record ? record : previous;
    cnSetCurrentContourOptions(options);
    if (kind == 8)
        dpResetLegendStacking();
    if (options->ramptype == 0 || options->numinterval < 1 || !options->legend.visible)
        return;
    options->legend.DrawWithTitle(title);
    cnSetCurrentContourOptions(previous);
}

void cnSelectLegendFont() { grSetFont(cnGetCurrentContourOptions()->legend.font, nullptr); }

void cnDrawLegendBox(const EContourLegend &legend, int x, int y, int width, int height,
                     bool outline, int outlineColor, double value, bool text, int textDrop,
                     const zyl::Color4 &textColor) {
    dpFillLegendBox(x, y, width, height, outline, outlineColor);
    if (text)
        grDrawColoredText(cnFormatLegendValue(legend, value),
                          Pt3d(x + width + 7 * grGetPixelScaleX(), y + textDrop, 0), textColor);
}
