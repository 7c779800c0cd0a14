#include "shared/contours/gl/cnContourDrawing.h"

#include "shared/contours/gl/cnBuildContourColors.h"

#include "Shared1/plot/paCurrentPalette.h"
#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourConstruction.h"
#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/gl/cnContourColorWalk.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/DemServices.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"

namespace {

// The value whose ramp colour a colour-fill level takes: the middle of the
// band below it, as far as the record knows that band.
double cnBandValueOfLevel(const cnContourOptions &options, const ContourListRec &list,
                          std::size_t index) {
    const double level = list.values[index].level;
    if (index == 0)
        return level;
    switch (options.intervaltype) {
    case 2:
        return index < options.values.size() ? (level + options.values[index]) / 2 : level;
    case 3: {
        const paPalette *palette = nullptr;
        if (paGetCurrentPalette(palette) && index < palette->values.size())
            return (level + palette->values[index]) / 2;
        return level;
    }
    default:
        return level - options.specifiedinterval / 2;
    }
}

void cnSetLevelColor(const cnContourOptions &options, const ContourListRec &list,
                     std::size_t index) {
    if (options.ramptype == 0) {
        grSetColorRGB(zyl::Color4{options.color[0], options.color[1], options.color[2], 255});
    } else if (options.contourmethod == 2) {
        zyl::Color4 colour = options.contoursatt.color;
        colour.f = 255;
        grSetColorRGB(colour);
    } else if (options.contourmethod == 1) {
        cnRampColorOfLevel(int(index), cnBandValueOfLevel(options, list, index));
    } else if (index < options.colors.size()) {
        const auto &rgb = options.colors[index];
        grSetColorRGB(zyl::Color4{rgb[0], rgb[1], rgb[2], 255});
    }
}

void cnDrawLevel(const ContourListRec &list, const ContourListRec::Value &value) {
    for (const ContourListRec::Loop &loop : value.looplist) {
        if (list.sorted) {
            if (loop.points.empty())
                continue;
            grMoveTo3DPoint(loop.points.front());
            for (std::size_t k = 1; k < loop.points.size(); ++k)
                grLineTo3DPoint(loop.points[k]);
        } else {
            for (const ContourListRec::Segment &segment : loop.segments) {
                grMoveTo3DPoint(segment.pt1);
                grLineTo3DPoint(segment.pt2);
            }
        }
    }
    grSetPrimitive(0);
}

} // namespace

void cnApplyContourLineAttribute(cnContourOptions &options) {
    if (options.contourmethod != 0) {
        dpApplyDisplayAttribute(options.contoursatt);
    } else {
        zyl::displayattribute line;
        line.type = zyl::LINE_ATT;
        line.u.line.style = options.linestyle;
        line.u.line.width = options.linethickness;
        dpApplyDisplayAttribute(line);
    }
}

bool cnDrawContourList(ContourListRec &list, cnContourLabelList &labels) {
    const cnContourOptions &options = *cnGetCurrentContourOptions();
    const cnContourLabelOptions &labelOptions = options.contourlabelopts;
    for (std::size_t i = 0; i < list.values.size(); ++i) {
        if (i > 0 && gnEscapePressed())
            return false;
        const int index = int(i);
        cnCurrentValueIndex = index;
        cnBoldContour = cnIsBoldLevel(options, index);
        const bool labelled = labelOptions.labelatt.on &&
                              cnIsEveryNthLevel(index, labelOptions.LBStart, labelOptions.LBEvery);
        cnSetLevelColor(options, list, i);
        const bool attributeLine = options.contourmethod == 2;
        const int style = attributeLine ? options.contoursatt.u.line.style : options.linestyle;
        const int width = attributeLine ? options.contoursatt.u.line.width : options.linethickness;
        grSetLineStyle(style, width + (cnBoldContour ? 2 : 0));
        if (labelled)
            cnAutoPlaceLabels(list.values[i], labels);
        cnDrawLevel(list, list.values[i]);
    }
    return true;
}

void cnContourAndDrawTin(tinrecord &tin, bool &abort) {
    abort = false;
    cnContourOptions &options = *cnGetCurrentContourOptions();
    cnEnsureContourColors(options);
    const bool build = !tin.contours;
    if (build) {
        if (!tin.vertices.head || !tin.triangles.head)
            return;
        if (!cnCreateContourList(tin.contours))
            return;
    }
    const auto &levels = tin.contours->values;
    if (levels.empty() || (levels.front().level == levels.back().level && options.numinterval != 1))
        return;
    cnContourTolerance = (levels.back().level - levels.front().level) / 1e9;
    cnApplyContourLineAttribute(options);
    if (build)
        cnContourTin(tin, abort);
    if (abort) {
        tin.contours.reset();
        tin.contourLabels.reset();
        return;
    }
    if (!tin.contourLabels)
        tin.contourLabels = std::make_unique<cnContourLabelList>();
    abort = !cnDrawContourList(*tin.contours, *tin.contourLabels);
    if (!tin.contourLabels->labels.empty())
        tin.contourLabelsValid = !abort;
}

void cnContourAndDrawDem(bool &abort) {
    abort = false;
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem)
        return;
    if (!dem->contours) {
        if (!cnCreateContourList(dem->contours))
            return;
        cnContourOptions *options = cnGetGlobalContourOptions();
        const DemElevationRange range = dmGetElevationRange();
        if (range.min == range.max && options->numinterval != 1)
            return;
        cnContourTolerance = (range.max - range.min) / 1e9;
        cnApplyContourLineAttribute(*options);
        cnSelectContourOptions(nullptr, options);
        cnEnsureContourColors(*options);
        cnContourDem(*dem, abort);
    }
    if (abort) {
        dem->contours.reset();
        dem->contourLabels.reset();
        return;
    }
    if (!dem->contourLabels)
        dem->contourLabels = std::make_unique<cnContourLabelList>();
    abort = !cnDrawContourList(*dem->contours, *dem->contourLabels);
}
