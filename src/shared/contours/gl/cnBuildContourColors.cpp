#include "shared/contours/gl/cnBuildContourColors.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/graphics/gl/grColorRamp.h"

#include <algorithm>
#include <utility>

void cnBuildContourColors(cnContourOptions &options, bool reverse) {
    double start = options.rampmin;
    double end = options.rampmax;
    if (reverse)
        std::swap(start, end);
    options.colors.clear();
    const zyl::Color4 base{options.color[0], options.color[1], options.color[2], 0};
    if (options.ramptype >= 0) {
        static constexpr int kRampKindOfType[] = {1, 1, 0, 3};
        if (options.ramptype <= 3)
            grSetColorRamp(kRampKindOfType[options.ramptype], base, start, end);
    }
    const int count = options.numinterval;
    if (options.ramptype == 0) {
        options.colors.assign(static_cast<std::size_t>(std::max(count, 0)), options.color);
        return;
    }
    double step = 0;
    if (options.contourmethod == 0)
        step = 1.0 / count;
    else if (count != 1)
        step = 1.0 / (count - 1);
    for (int i = 0; i < count; ++i) {
        zyl::Color4 colour;
        grRampColor4(i * step, colour);
        options.colors.push_back({colour.r, colour.g, colour.b});
    }
}

void cnEnsureContourColors(cnContourOptions &options) {
    if (options.colors.empty())
        cnBuildContourColors(options, false);
}
