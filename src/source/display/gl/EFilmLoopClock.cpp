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

void ClockIndicatorPicture::SetBoxSize(int size) {
    width = bartype == EFilmLoopClock::VerticalBar ? kClockBarThickness : size;
    height = bartype == EFilmLoopClock::HorizontalBar ? kClockBarThickness : size;
}

std::pair<double, double> ClockIndicatorPicture::HandEnd(double radius, double angle) const {
    return {centreX + radius * std::sin(angle),
            centreY + radius * std::cos(angle + std::numbers::pi)};
}

void DrawClockIndicator(const ClockIndicatorPicture &picture) {
    const zyl::Color4 black;
    const zyl::Color4 white{255, 255, 255, 0};
    const int left = static_cast<int>(picture.left);
    const int top = static_cast<int>(picture.top);
    const int boxWidth = static_cast<int>(picture.width);
    const int boxHeight = static_cast<int>(picture.height);
    if (picture.bartype == EFilmLoopClock::Dial) {
        const int dialLeft = static_cast<int>(picture.dialLeft);
        const int dialTop = static_cast<int>(picture.dialTop);
        const int dialWidth = static_cast<int>(picture.dialWidth);
        const int dialHeight = static_cast<int>(picture.dialHeight);
        grSetColorRGB(picture.colour);
        grFillEllipse(dialLeft, dialTop, dialWidth, dialHeight);
        grSetColorRGB(black);
        grSetLineStyle(0, 2);
        grDrawEllipse(dialLeft, dialTop, dialWidth, dialHeight);
        grSetColorRGB(white);
        grSetLineStyle(0, 3);
        grMoveTo(picture.centreX, picture.centreY);
        grLineTo(picture.handX, picture.handY);
    } else {
        grSetColorRGB(white);
        grFillRect(left, top, boxWidth, boxHeight);
        grSetColorRGB(picture.colour);
        if (picture.bartype == EFilmLoopClock::HorizontalBar) {
            grFillRect(left, top, static_cast<int>(picture.progress * boxWidth), boxHeight);
        } else {
            const int filled = static_cast<int>(picture.progress * boxHeight);
            grFillRect(left, top + boxHeight - filled, boxWidth, filled);
        }
        grSetColorRGB(black);
        grSetLineStyle(0, 2);
        grFrameRect(left, top, boxWidth, boxHeight);
    }
    grSetPrimitive(0);
    grSetLineStyle(0, 1);
}

void EFilmLoopClock::Layout() {
    int width = 0;
    int height = 0;
    ClockDeviceSize(width, height);
    const int frameCount = std::max(0, flmGetFrameCount());
    m_dialPoints.assign(static_cast<std::size_t>(frameCount), {0.0, 0.0});

    m_indicator.bartype = bartype;
    m_indicator.SetBoxSize(barsize);
    m_indicator.dialWidth = m_indicator.width * 5.0 / 6.0;
    m_indicator.dialHeight = m_indicator.height * 5.0 / 6.0;

    grSetFont(font, nullptr);
    float textHeight = 0;
    float descent = 0;
    grGetTextExtent(kClockSampleText, nullptr, &textHeight, &descent, false);
    const double textBlock = textHeight + descent + kClockTextMargin;

    const double bottomTop = height - m_indicator.height - (visible ? textBlock : 0.0);
    switch (location) {
    case 0:
        m_indicator.left = 0;
        m_indicator.top = 0;
        break;
    case 1:
        m_indicator.left = 0;
        m_indicator.top = bottomTop;
        break;
    case 2:
        m_indicator.left = width - m_indicator.width;
        m_indicator.top = 0;
        break;
    case 3:
        m_indicator.left = width - m_indicator.width;
        m_indicator.top = bottomTop;
        break;
    case 4:
        m_indicator.left = static_cast<int>(width * xLoc / 100);
        m_indicator.top = static_cast<int>(height * yLoc / 100);
        break;
    default: {
        double screenX = 0;
        double screenY = 0;
        vwWorldToScreenXYZ(xLoc, yLoc, zLoc, screenX, screenY);
        m_indicator.left = static_cast<int>(screenX);
        m_indicator.top = static_cast<int>(screenY);
        break;
    }
    }
    // The bars keep clear of the window's edges.
    if (bartype != Dial) {
        static constexpr double kShiftRight[] = {3, 3, -6, -6};
        static constexpr double kShiftDown[] = {5, 0, 5, 0};
        if (location >= 0 && location <= 3) {
            m_indicator.left += kShiftRight[location];
            m_indicator.top += kShiftDown[location];
        }
    }

    m_textLeft = m_indicator.left;
    m_textTop = showbar ? m_indicator.top + m_indicator.height : m_indicator.top;
    m_indicator.centreX = m_indicator.left + m_indicator.width / 2;
    m_indicator.centreY = m_indicator.top + m_indicator.height / 2;
    m_indicator.dialLeft = m_indicator.centreX - m_indicator.dialWidth / 2;
    m_indicator.dialTop = m_indicator.centreY - m_indicator.dialHeight / 2;
    if (visible) {
        m_textAnchorX = static_cast<int>(m_indicator.centreX);
        m_textAnchorY = static_cast<int>(textBlock / 2 + m_textTop + textHeight / 2);
    }

    const double radius = std::min(m_indicator.dialWidth / 2, m_indicator.dialHeight / 2);
    const double turn = frameCount > 1 ? 2 * std::numbers::pi / (frameCount - 1) : 0.0;
    for (int i = 0; i < frameCount; ++i)
        m_dialPoints[i] = m_indicator.HandEnd(radius, turn * i);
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
    if (showbar) {
        ClockIndicatorPicture picture = m_indicator;
        if (bartype == Dial) {
            picture.handX = m_dialPoints[frame].first;
            picture.handY = m_dialPoints[frame].second;
        }
        picture.progress = ClockProgress(frame, frameCount);
        picture.colour = barcolor;
        DrawClockIndicator(picture);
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
