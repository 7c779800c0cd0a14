#include "shared/contours/gl/cnContourColorWalk.h"

#include "Shared1/plot/paCurrentPalette.h"
#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "shared/graphics/gl/grColors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

void cnSetOpaqueColor(const std::array<unsigned char, 3> &rgb) {
    grSetColorRGB(zyl::Color4{rgb[0], rgb[1], rgb[2], 255});
}

void cnSetLineAttributeColor(const cnContourOptions &options) {
    zyl::Color4 colour = options.contoursatt.color;
    colour.f = 255;
    grSetColorRGB(colour);
}

// The colour of the single colour ramp or of method 2's lines; false when
// the level takes its colour from the colour list.
bool cnSetSharedLevelColor(const cnContourOptions &options) {
    if (options.ramptype == 0)
        cnSetOpaqueColor(options.color);
    else if (options.contourmethod == 2)
        cnSetLineAttributeColor(options);
    else
        return false;
    return true;
}

} // namespace

void cnFirstContourValue(double &value, double start, bool &end) {
    const cnContourOptions &options = *cnGetCurrentContourOptions();
    const std::vector<double> &values = options.values;
    end = true;
    if (values.empty() ||
        (values.size() > 1 && std::fabs(values.back() - values.front()) <= cnContourTolerance))
        return;
    const auto above =
        std::find_if(values.begin(), values.end(), [start](double level) { return level > start; });
    if (above == values.end())
        return;
    end = false;
    value = *above;
    cnCurrentValueIndex = int(above - values.begin());
    cnBoldContour = cnIsBoldLevel(options, cnCurrentValueIndex);
    if (!cnSetSharedLevelColor(options) && std::size_t(cnCurrentValueIndex) < options.colors.size())
        cnSetOpaqueColor(options.colors[std::size_t(cnCurrentValueIndex)]);
}

void cnNextContourValue(double &value, bool &end) {
    const cnContourOptions &options = *cnGetCurrentContourOptions();
    const std::vector<double> &values = options.values;
    if (values.empty()) {
        end = true;
        return;
    }
    ++cnCurrentValueIndex;
    if (std::size_t(cnCurrentValueIndex) >= values.size()) {
        cnCurrentValueIndex = int(values.size()) - 1;
        value = values.back();
        end = true;
        return;
    }
    end = false;
    const std::size_t i = std::size_t(cnCurrentValueIndex);
    value = values[i];
    cnBoldContour = cnIsBoldLevel(options, cnCurrentValueIndex);
    if (cnSetSharedLevelColor(options))
        return;
    // A fill level closes the band below it.
    const std::size_t colour = options.contourmethod == 1 ? i - 1 : i;
    if (colour < options.colors.size())
        cnSetOpaqueColor(options.colors[colour]);
}

void cnSetContourRamp() {
    const cnContourOptions &options = *cnGetCurrentContourOptions();
    static constexpr int kRampKindOfRampType[] = {2, 1, 0, 3};
    if (options.ramptype < 0 || options.ramptype > 3)
        return;
    grSetColorRamp(kRampKindOfRampType[options.ramptype],
                   zyl::Color4{options.color[0], options.color[1], options.color[2], 0},
                   options.rampmin, options.rampmax);
}

void cnRampColorOfLevel(int index, double value) {
    const cnContourOptions &options = *cnGetCurrentContourOptions();
    const paPalette *palette = nullptr;
    double fraction = 0;
    if (options.ramptype == 3 && paGetCurrentPalette(palette) && palette->useValueRange) {
        fraction = (value - palette->minimum) / (palette->maximum - palette->minimum);
    } else {
        const int intervals =
            options.contourmethod == 0 ? options.numinterval : options.numinterval + 1;
        fraction = double(index) / intervals;
    }
    fraction = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    zyl::Color4 colour;
    grSetRampColor(colour, fraction);
}
