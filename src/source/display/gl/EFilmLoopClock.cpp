#include "source/display/gl/EFilmLoopClock.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlDrawStateSaver.h"
#include "Shared1/opengl/View.h"
#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/util/StringPrintf.h"
#include "shared/graphics/gl/grBodies.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/filmlooprec.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr int kClockBarThickness = 25;
constexpr int kClockTextMargin = 6;
const char *const kClockSampleText = "123.4567890";

bool ClockAtRightCorner(int location) { return location == 2 || location == 3; }

// The share of the film made by frame f of n; a one-frame film is complete.
double ClockProgress(int frame, int frameCount) {
    return frameCount > 1 ? static_cast<double>(frame) / (frameCount - 1) : 1.0;
}

void ClockDeviceSize(int &width, int &height) {
    width = 0;
    height = 0;
    if (const zyl::opengl::Device *device = grGetCurrentDevice())
        device->GetClientSize(width, height, false);
}

} // namespace

namespace zyl {

void EFilmLoopClock::Layout() {
    int width = 0;
    int height = 0;
    ClockDeviceSize(width, height);
    const int frameCount = std::max(0, flmGetFrameCount());
    m_dialPoints.assign(static_cast<std::size_t>(frameCount), {0.0, 0.0});

    m_barWidth = bartype == VerticalBar ? kClockBarThickness : barsize;
    m_barHeight = bartype == HorizontalBar ? kClockBarThickness : barsize;
    m_dialWidth = m_barWidth * 5.0 / 6.0;
    m_dialHeight = m_barHeight * 5.0 / 6.0;

    grSetFont(font, nullptr);
    float textHeight = 0;
    float descent = 0;
    grGetTextExtent(kClockSampleText, nullptr, &textHeight, &descent, false);
    const double textBlock = textHeight + descent + kClockTextMargin;

    const double bottomTop = height - m_barHeight - (visible ? textBlock : 0.0);
    switch (location) {
    case 0:
        m_barLeft = 0;
        m_barTop = 0;
        break;
    case 1:
        m_barLeft = 0;
        m_barTop = bottomTop;
        break;
    case 2:
        m_barLeft = width - m_barWidth;
        m_barTop = 0;
        break;
    case 3:
        m_barLeft = width - m_barWidth;
        m_barTop = bottomTop;
        break;
    case 4:
        m_barLeft = static_cast<int>(width * xLoc / 100);
        m_barTop = static_cast<int>(height * yLoc / 100);
        break;
    default: {
        double screenX = 0;
        double screenY = 0;
        vwWorldToScreenXYZ(xLoc, yLoc, zLoc, screenX, screenY);
        m_barLeft = static_cast<int>(screenX);
        m_barTop = static_cast<int>(screenY);
        break;
    }
    }
    // The bars keep clear of the window's edges.
    if (bartype != Dial) {
        static constexpr double kShiftRight[] = {3, 3, -6, -6};
        static constexpr double kShiftDown[] = {5, 0, 5, 0};
        if (location >= 0 && location <= 3) {
            m_barLeft += kShiftRight[location];
            m_barTop += kShiftDown[location];
        }
    }

    m_textLeft = m_barLeft;
    m_textTop = showbar ? m_barTop + m_barHeight : m_barTop;
    m_centreX = m_barLeft + m_barWidth / 2;
    m_centreY = m_barTop + m_barHeight / 2;
    m_dialLeft = m_centreX - m_dialWidth / 2;
    m_dialTop = m_centreY - m_dialHeight / 2;
    if (visible) {
        m_textAnchorX = static_cast<int>(m_centreX);
        m_textAnchorY = static_cast<int>(textBlock / 2 + m_textTop + textHeight / 2);
    }

    const double radius = std::min(m_dialWidth / 2, m_dialHeight / 2);
    const double turn = frameCount > 1 ? 2 * std::numbers::pi / (frameCount - 1) : 0.0;
    for (int i = 0; i < frameCount; ++i)
        m_dialPoints[i] = {m_centreX + radius * std::sin(turn * i),
                           m_centreY + radius * std::cos(turn * i + std::numbers::pi)};
    if (frameCount > 1)
        m_dialPoints.back() = m_dialPoints.front();
}

void EFilmLoopClock::Draw() {
    const int frame = flmGetCurrentFrame();
    const int frameCount = flmGetFrameCount();
    if (bartype == Dial &&
        (frame < 0 || frame >= frameCount || frame >= static_cast<int>(m_dialPoints.size())))
        return;
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    const zyl::Color4 black;
    const zyl::Color4 white{255, 255, 255, 0};
    const int left = static_cast<int>(m_barLeft);
    const int top = static_cast<int>(m_barTop);
    const int boxWidth = static_cast<int>(m_barWidth);
    const int boxHeight = static_cast<int>(m_barHeight);
    const double progress = ClockProgress(frame, frameCount);

    if (showbar && bartype == Dial) {
        const int dialLeft = static_cast<int>(m_dialLeft);
        const int dialTop = static_cast<int>(m_dialTop);
        const int dialWidth = static_cast<int>(m_dialWidth);
        const int dialHeight = static_cast<int>(m_dialHeight);
        grSetColorRGB(barcolor);
        grFillEllipse(dialLeft, dialTop, dialWidth, dialHeight);
        grSetColorRGB(black);
        grSetLineStyle(0, 2);
        grDrawEllipse(dialLeft, dialTop, dialWidth, dialHeight);
        grSetColorRGB(white);
        grSetLineStyle(0, 3);
        grMoveTo(m_centreX, m_centreY);
        grLineTo(m_dialPoints[frame].first, m_dialPoints[frame].second);
        grSetPrimitive(0);
        grSetLineStyle(0, 1);
    } else if (showbar) {
        grSetColorRGB(white);
        grFillRect(left, top, boxWidth, boxHeight);
        grSetColorRGB(barcolor);
        if (bartype == HorizontalBar) {
            grFillRect(left, top, static_cast<int>(progress * boxWidth), boxHeight);
        } else {
            const int filled = static_cast<int>(progress * boxHeight);
            grFillRect(left, top + boxHeight - filled, boxWidth, filled);
        }
        grSetColorRGB(black);
        grSetLineStyle(0, 2);
        grFrameRect(left, top, boxWidth, boxHeight);
        grSetPrimitive(0);
        grSetLineStyle(0, 1);
    }

    if (visible) {
        grSetFont(font, nullptr);
        std::string text;
        StringPrintf(text, "%.2lf", PrintfArg(m_time));
        double x = m_textAnchorX;
        if (ClockAtRightCorner(location)) {
            int width = 0;
            int height = 0;
            ClockDeviceSize(width, height);
            float textWidth = 0;
            grGetTextExtent(text, &textWidth, nullptr, nullptr, false);
            x = width - textWidth - kClockTextMargin;
        }
        grDrawColoredText(text, Pt3d(x, m_textAnchorY, 0), fontcolor);
    }
    grFlush();
}

void EFilmLoopClock::EditOptions() {
    if (FilmLoopClockDialogHook())
        FilmLoopClockDialogHook()(*this);
}

void EFilmLoopClock::ExchangeKeys(bool write) {
    ELegend::ExchangeKeys(write);
    const std::string &section = GetSection();
    stGetIntSetting(section, "bartype", bartype, write, false);
    stGetIntSetting(section, "barsize", barsize, write, false);
    stGetColorSetting(section, "barcolor", barcolor, write, false);
    stGetBoolSetting(section, "showbar", showbar, write, false);
}

std::function<void(EFilmLoopClock &)> &FilmLoopClockDialogHook() {
    static std::function<void(EFilmLoopClock &)> hook;
    return hook;
}

} // namespace zyl

std::shared_ptr<zyl::EFilmLoopClock> flmGetFilmLoopClock() {
    static const std::shared_ptr<zyl::EFilmLoopClock> clock =
        std::make_shared<zyl::EFilmLoopClock>("Film Loop Clock");
    return clock;
}
