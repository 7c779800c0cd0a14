#include "shared/contours/gl/cnContourLabelDrawing.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnFormatContourValue.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/view/vwViewTransform.h"
#include "zylng/geometry/gmPointInPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct cnTextSize {
    int width = 0;
    int height = 0;
    int descent = 0;
};

cnTextSize cnMeasureLabelText(const std::string &text) {
    float width = 0;
    float height = 0;
    float descent = 0;
    grGetTextExtent(text, &width, &height, &descent, false);
    return {int(width), int(height), int(descent)};
}

void cnSelectLabelFont(const cnContourOptions &options) {
    if (const auto &font = options.contourlabelopts.labelatt.m_font)
        grSetFont(*font, nullptr);
}

Pt3d cnLabelScreenPoint(const cnContourLabel &label) {
    double x = 0;
    double y = 0;
    vwWorldToScreen(label.position, x, y);
    return Pt3d(x, y, 0);
}

// The colour of the level whose value equals the label's, if any.
bool cnExactLevelColor(const cnContourOptions &options, double value, zyl::Color4 &colour) {
    const auto level = std::find(options.values.begin(), options.values.end(), value);
    const auto index = std::size_t(level - options.values.begin());
    if (level == options.values.end() || index >= options.colors.size())
        return false;
    const auto &rgb = options.colors[index];
    colour = zyl::Color4{rgb[0], rgb[1], rgb[2], 255};
    return true;
}

} // namespace

Pt3d cnLabelTextOrigin(const Pt3d &point, const std::string &text, int lines, double angle) {
    const cnTextSize size = cnMeasureLabelText(text);
    const int line = size.height + size.descent;
    const double lift = size.descent + double(line) * (lines - 1) + std::round(line / 2.0);
    const double across = double(-size.width / 2);
    double dx = across;
    double dy = -lift;
    if (std::fabs(angle) > 1e-6) {
        const double s = std::sin(angle * std::numbers::pi / 180);
        const double c = std::cos(angle * std::numbers::pi / 180);
        dx = across * c - lift * s;
        dy = -(across * s + lift * c);
    }
    return Pt3d(point.x + std::round(dx), point.y + std::round(dy), point.z);
}

std::array<Pt3d, 4> cnLabelTextBox(const Pt3d &origin, const std::string &text, double angle) {
    const cnTextSize size = cnMeasureLabelText(text);
    const double s = std::sin(angle * std::numbers::pi / 180);
    const double c = std::cos(angle * std::numbers::pi / 180);
    const Pt3d along(origin.x + (size.width + 2) * c, origin.y - (size.width + 2) * s, origin.z);
    const Pt3d up(size.height * s, size.height * c, 0);
    return {origin, along, Pt3d(along.x - up.x, along.y - up.y, along.z),
            Pt3d(origin.x - up.x, origin.y - up.y, origin.z)};
}

void cnDeleteContourLabel(int screenX, int screenY, cnContourLabelList &labels, bool *deleted) {
    if (labels.labels.empty()) {
        gnBeep();
        return;
    }
    cnSelectLabelFont(*cnGetCurrentContourOptions());
    for (auto label = labels.labels.begin(); label != labels.labels.end(); ++label) {
        const std::string text = cnFormatContourValue(label->value);
        // The box of the unrotated text, whatever angle the label is drawn at.
        const Pt3d origin = cnLabelTextOrigin(cnLabelScreenPoint(*label), text, 0, 0);
        const std::array<Pt3d, 4> box = cnLabelTextBox(origin, text, 0);
        if (gmPointInPolygon2D(box.data(), box.size(), double(screenX), double(screenY)) >= 0) {
            labels.labels.erase(label);
            if (deleted)
                *deleted = true;
            RequestGraphicsRefresh();
            return;
        }
    }
    gnBeep();
}

void cnDrawLabels(cnContourLabelList &labels, bool &abort) {
    abort = false;
    const cnContourOptions *options = cnGetCurrentContourOptions();
    if (!options)
        return;
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    cnSelectLabelFont(*options);
    const cnContourLabelOptions &labelOptions = options->contourlabelopts;
    zyl::Color4 colour;
    bool levelMatched = false;
    for (cnContourLabel &label : labels.labels) {
        if (abort)
            break;
        if (labelOptions.LBDefaultCLR == 1) {
            colour = labelOptions.labelatt.color;
        } else if (options->contourmethod == 2) {
            colour = options->contoursatt.color;
        } else if (cnExactLevelColor(*options, label.value, colour)) {
            levelMatched = true;
        } else if (!levelMatched && !options->values.empty()) {
            // A label of no level takes the ramp's colour at its value until
            // a label of a level has set one.
            const double first = options->values.front();
            const double last = options->values.back();
            grRampColor(std::clamp((label.value - first) / (last - first), 0.0, 1.0), &colour);
        }
        cnDrawLabel(label, colour);
        abort = gnEscapePressed();
    }
}

void cnDrawLabel(cnContourLabel &label, const zyl::Color4 &colour) {
    const cnContourOptions *options = cnGetCurrentContourOptions();
    if (!options)
        return;
    const cnContourLabelOptions &labelOptions = options->contourlabelopts;
    if (labelOptions.LBParallel == 0)
        label.angle = 0;
    const std::string text = cnFormatContourValue(label.value);
    grSetColorRGB(colour);
    const zyl::Color4 black;
    grDrawText(text, cnLabelScreenPoint(label), label.angle, labelOptions.erase ? &black : nullptr);
}
