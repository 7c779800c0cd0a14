#pragma once

#include "Shared1/mfc/pptooltip/PPColorMath.h"
#include "Shared1/mfc/pptooltip/PPHtmlDrawer.h"
#include "Shared1/mfc/pptooltip/PPTipClock.h"
#include "Shared1/mfc/pptooltip/PPTipGeometry.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

namespace zyl {

// One tip: its text and, where its mask bit is set, its own settings
// (0x02 effect and granularity, 0x04 colours, 0x08 direction, 0x10
// behaviour, 0x20 transparency); a clear bit takes the tip window's default.
struct TipTool {
    int id = 0;
    QRect rect;
    std::string text;
    int mask = 0;
    int direction = 16;
    int effect = 0;
    int behaviour = 0; // 0x01 forget after hiding, 0x10 no automatic hiding
    int granularity = 0;
    int transparency = 0; // 0 opaque .. 100 invisible
    std::uint32_t colorBegin = 0, colorMid = 0, colorEnd = 0;
};

// A popup showing a rich tip at a screen point: a body with rounded corners
// and an anchor pointing at the point, turned to stay on the screen, with a
// background effect, a frame and a soft shadow. The window is a frameless
// tooltip shown without activation; transparency and the shadow blend over
// transparent pixels, so they need a compositor to show through.
class CPPToolTip : public QWidget {
    Q_OBJECT
  public:
    enum State { kHidden = 0, kAppearing = 1, kShown = 2, kDisappearing = 3 };
    enum TimerId { kShowTimer = 256, kHideTimer = 257, kAnimationTimer = 260 };

    CPPToolTip();
    ~CPPToolTip() override;

    // Takes the clock's timers; call before CreateTipWindow.
    void SetClock(std::unique_ptr<CPPTipClock> clock);
    // The parent's events (clicks, keys) hide the tip.
    bool CreateTipWindow(QWidget *parent, bool balloon);
    void SetTipGeometry(bool balloon);
    void SetBackgroundColors(std::uint32_t begin, std::uint32_t middle, std::uint32_t end);
    void SetBackgroundEffect(int effect, int granularity);
    // Above 100 is ignored.
    void SetTipTransparency(int transparency);
    // A zero colour size or frame size removes the frame.
    void SetBorderColor(std::uint32_t colour, int width, int height);
    void SetTipShadow(int offsetX, int offsetY);

    void ShowTipAtPoint(const QPoint &screenPoint, TipTool tool);
    void ShowIconTipAtPoint(const QPoint &screenPoint, const std::string &text, const QIcon &icon);
    void HideTipNow();
    void BeginHideTip();

    int State() const { return m_state; }
    const TipTool &CurrentTool() const { return m_current; }
    int DirectionUsed() const { return m_direction; }
    QRegion TipRegion() const { return m_tipRegion; }
    QRegion WindowRegion() const { return m_windowRegion; }
    const QImage &ComposedTip() const { return m_composed; }
    CPPHtmlDrawer &Drawer() { return m_drawer; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    void OnTimer(int id);
    void ShowStep();
    void HideStep();
    void DisplayTip();
    void PaintTip(int transparency);
    void RestartHideTimer(const TipTool &tool);

    std::unique_ptr<CPPTipClock> m_clock;
    QPointer<QWidget> m_parent;
    bool m_created = false;
    CPPHtmlDrawer m_drawer;
    PPTipGeometry m_geometry;

    QPoint m_lastPoint;
    TipTool m_current, m_next;
    int m_currentKind = 0, m_nextKind = 0;
    bool m_pendingShow = false, m_pendingDelay = false;
    int m_state = kHidden;
    int m_transparency = 0;

    int m_initialDelay = 500;
    int m_autoHide = 5000;
    TipTool m_defaults;
    std::uint32_t m_frameColour = 0;
    int m_frameWidth = 1, m_frameHeight = 1;
    bool m_hasFrame = true;
    int m_shadowX = 6, m_shadowY = 6;
    int m_shadowDepthX = 7, m_shadowDepthY = 7;
    int m_shadowDarkness = 50;
    bool m_shadowBlurred = true;

    QRect m_textRect;
    QPoint m_bodyOffset;
    QSize m_windowSize; // without the shadow
    int m_direction = 16;
    QRegion m_tipRegion;
    QRegion m_windowRegion;
    QImage m_background;
    QImage m_composed;
};

} // namespace zyl
