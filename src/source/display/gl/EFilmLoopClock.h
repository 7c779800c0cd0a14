#pragma once

#include "source/display/ELegend.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zyl {

// One picture of the clock's progress indicator: its box, the dial inside
// it, the end of the dial's hand and the share of the film made (0 to 1).
struct ClockIndicatorPicture {
    int bartype = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double dialLeft = 0;
    double dialTop = 0;
    double dialWidth = 0;
    double dialHeight = 0;
    double centreX = 0;
    double centreY = 0;
    double handX = 0;
    double handY = 0;
    double progress = 0;
    Color4 colour;

    // The box of the bar type: a bar is of a fixed thickness across and
    // `size` along, a dial `size` square.
    void SetBoxSize(int size);
    // The end of a hand from the centre, turned `angle` radians clockwise
    // from straight up.
    std::pair<double, double> HandEnd(double radius, double angle) const;
};

// Draws the dial with its hand, or the bar filled as far as the progress, in
// the current pixel overlay; the film's frames and the options dialog's
// preview both draw through it.
void DrawClockIndicator(const ClockIndicatorPicture &picture);

// The clock drawn into every frame of a film loop: the frame's time as text
// (the legend's "visible") and a progress indicator, a dial with a hand or a
// horizontal or vertical bar, filled as far as the film has come.
class EFilmLoopClock : public ELegend {
  public:
    enum BarType { Dial = 0, HorizontalBar = 1, VerticalBar = 2 };

    explicit EFilmLoopClock(std::string section) : ELegend(std::move(section)) {}

    void SetTime(double time) { m_time = time; }
    // Positions for the current device's size and the film's frame count.
    void Layout();
    // The indicator at the frame being made, then the time, in the pixel
    // overlay.
    void Draw() override;
    // Runs the clock's options dialog, when the windows have installed it.
    void EditOptions() override;

    int bartype = Dial;
    int barsize = 25;
    bool showbar = false;
    zyl::Color4 barcolor;

    double GetBarLeft() const { return m_indicator.left; }
    double GetBarTop() const { return m_indicator.top; }

  protected:
    // The legend's keys, then "bartype", "barsize", "barcolor", "showbar".
    void ExchangeKeys(bool write) override;

  private:
    double m_time = 0;
    double m_textLeft = 0;
    double m_textTop = 0;
    std::vector<std::pair<double, double>> m_dialPoints;
    // The box, dial and centre of the last layout.
    ClockIndicatorPicture m_indicator;
    int m_textAnchorX = 0;
    int m_textAnchorY = 0;
};

// The options dialog of the clock; the window layer installs it.
std::function<void(EFilmLoopClock &)> &FilmLoopClockDialogHook();

} // namespace zyl

// The one film loop clock, made on first use with the section "Film Loop
// Clock" and kept to the end of the program.
std::shared_ptr<zyl::EFilmLoopClock> flmGetFilmLoopClock();
