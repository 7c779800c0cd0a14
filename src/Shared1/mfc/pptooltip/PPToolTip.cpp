#include "Shared1/mfc/pptooltip/PPToolTip.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cstdio>

namespace zyl {

namespace {

std::uint32_t PPPaletteColour(QPalette::ColorRole role) {
    const QColor colour = QApplication::palette().color(role);
    return PPRgb(colour.red(), colour.green(), colour.blue());
}

QRect PPVirtualScreen() {
    QRect area;
    for (const QScreen *screen : QGuiApplication::screens())
        area = area.united(screen->geometry());
    return area;
}

} // namespace

CPPToolTip::CPPToolTip() : m_clock(std::make_unique<CPPTipQtClock>()) {
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    const std::uint32_t info = PPPaletteColour(QPalette::ToolTipBase);
    m_defaults.colorBegin = m_defaults.colorMid = m_defaults.colorEnd = info;
    m_defaults.direction = 16;
    m_frameColour = PPPaletteColour(QPalette::ToolTipText);
    m_clock->SetHandler([this](int id) { OnTimer(id); });
}

CPPToolTip::~CPPToolTip() {
    if (m_created)
        qApp->removeEventFilter(this);
}

void CPPToolTip::SetClock(std::unique_ptr<CPPTipClock> clock) {
    m_clock = std::move(clock);
    m_clock->SetHandler([this](int id) { OnTimer(id); });
}

bool CPPToolTip::CreateTipWindow(QWidget *parent, bool balloon) {
    m_parent = parent;
    m_created = true;
    SetTipGeometry(balloon);
    m_drawer.SetRepaintTarget([this](int) {
        if (isVisible())
            PaintTip(0);
    });
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive)
            HideTipNow();
    });
    m_clock->Start(kAnimationTimer, 100);
    return true;
}

void CPPToolTip::SetTipGeometry(bool balloon) {
    m_geometry = balloon ? PPTipGeometry() : PPTipGeometry{0, 0, 3, 1, 0, 0, 0};
}

void CPPToolTip::SetBackgroundColors(std::uint32_t begin, std::uint32_t middle, std::uint32_t end) {
    m_defaults.colorBegin = begin;
    m_defaults.colorMid = middle;
    m_defaults.colorEnd = end;
}

void CPPToolTip::SetBackgroundEffect(int effect, int granularity) {
    m_defaults.effect = effect;
    m_defaults.granularity = granularity & 0xFF;
}

void CPPToolTip::SetTipTransparency(int transparency) {
    if (transparency >= 0 && transparency <= 100)
        m_defaults.transparency = transparency;
}

void CPPToolTip::SetBorderColor(std::uint32_t colour, int width, int height) {
    m_frameColour = colour;
    m_frameWidth = width;
    m_frameHeight = height;
    m_hasFrame = width != 0 && height != 0;
}

void CPPToolTip::SetTipShadow(int offsetX, int offsetY) {
    m_shadowX = offsetX;
    m_shadowY = offsetY;
}

void CPPToolTip::ShowTipAtPoint(const QPoint &screenPoint, TipTool tool) {
    m_lastPoint = screenPoint;
    tool.mask = 0x10;
    m_pendingShow = false;
    if (m_state == kAppearing || m_state == kShown)
        BeginHideTip();
    m_nextKind = 1;
    m_next = std::move(tool);
    if (m_state == kHidden) {
        ShowStep();
    } else {
        m_pendingShow = true;
        m_pendingDelay = false;
    }
}

void CPPToolTip::ShowIconTipAtPoint(const QPoint &screenPoint, const std::string &text,
                                    const QIcon &icon) {
    TipTool tool;
    tool.text = text;
    if (!icon.isNull()) {
        char head[96];
        std::snprintf(head, sizeof head, "<table><tr><td><icon handle=0x%X></td><td>",
                      static_cast<unsigned>(m_drawer.RegisterIcon(icon)));
        tool.text = head + text + "</td></tr></table>";
    }
    ShowTipAtPoint(screenPoint, tool);
}

void CPPToolTip::HideTipNow() {
    m_state = kHidden;
    m_currentKind = m_nextKind = 0;
    for (const int id : {256, 257, 258, 259})
        m_clock->Kill(id);
    if (isVisible()) {
        if (m_current.behaviour & 0x01)
            m_current.rect = QRect();
        hide();
    }
}

void CPPToolTip::BeginHideTip() {
    if (m_state == kAppearing || m_state == kShown)
        HideStep();
}

void CPPToolTip::OnTimer(int id) {
    if (id == kShowTimer)
        ShowStep();
    else if (id == kHideTimer)
        HideStep();
    else if (id == kAnimationTimer && isVisible() && m_state == kShown &&
             m_drawer.AdvanceAnimations())
        PaintTip(m_transparency);
}

void CPPToolTip::RestartHideTimer(const TipTool &tool) {
    if (m_autoHide != 0 && !(tool.behaviour & 0x10))
        m_clock->Start(kHideTimer, m_autoHide);
}

void CPPToolTip::ShowStep() {
    m_clock->Kill(kShowTimer);
    const QPoint point = m_nextKind == 1 ? m_lastPoint : QCursor::pos();
    if (point != m_lastPoint) {
        // The mouse has moved on.
        if (m_state == kAppearing || m_state == kShown)
            HideStep();
        return;
    }
    if (m_state != kHidden)
        return;
    m_state = kAppearing;
    DisplayTip();
    m_state = kShown;
    RestartHideTimer(m_next);
}

void CPPToolTip::HideStep() {
    for (const int id : {int(kShowTimer), 258, int(kHideTimer)})
        m_clock->Kill(id);
    if (m_state == kDisappearing)
        return;
    // Without fading the tip goes at once.
    m_state = kDisappearing;
    m_transparency = 100;
    if (m_current.behaviour & 0x01)
        m_current.rect = QRect();
    hide();
    m_state = kHidden;
    if (m_pendingShow) {
        m_pendingShow = false;
        if (m_pendingDelay)
            m_clock->Start(kShowTimer, m_initialDelay);
        else
            ShowStep();
    } else {
        m_currentKind = m_nextKind = 0;
    }
}

void CPPToolTip::DisplayTip() {
    TipTool &tool = m_next;
    if (!(tool.mask & 0x02)) {
        tool.effect = m_defaults.effect;
        tool.granularity = m_defaults.granularity;
    }
    if (!(tool.mask & 0x04)) {
        tool.colorBegin = m_defaults.colorBegin;
        tool.colorMid = m_defaults.colorMid;
        tool.colorEnd = m_defaults.colorEnd;
    }
    if (!(tool.mask & 0x08))
        tool.direction = m_defaults.direction;
    if (!(tool.mask & 0x10))
        tool.behaviour = m_defaults.behaviour;
    if (!(tool.mask & 0x20))
        tool.transparency = m_defaults.transparency;
    if (tool.text.empty())
        return;

    const QSize text = m_drawer.PrepareOutput(tool.text);
    const QSize body(text.width() + 2 * m_geometry.marginX, text.height() + 2 * m_geometry.marginY);
    const PPTipPlacement placement =
        PlaceTip(tool.direction, m_lastPoint, body, PPVirtualScreen(), m_geometry);
    m_direction = placement.direction;
    m_windowSize = placement.window;
    m_bodyOffset = placement.bodyOffset;
    m_textRect = QRect(QPoint(m_geometry.marginX, m_geometry.marginY) + m_bodyOffset, text);
    m_tipRegion = MakeTipRegion(m_direction, placement.anchor, m_windowSize, m_geometry);

    const QRect bodyRect(m_bodyOffset, body);
    m_background = QImage(m_windowSize, QImage::Format_ARGB32);
    m_background.fill(Qt::transparent);
    m_drawer.DrawManager().FillBackgroundEffect(m_background, tool.effect, bodyRect,
                                                tool.colorBegin, tool.colorMid, tool.colorEnd,
                                                tool.granularity, 5);
    // The anchor's strip repeats the body's edge next to it.
    if (IsValidTipDirection(m_direction)) {
        const int side = m_direction / 16;
        const int w = m_windowSize.width();
        const int h = m_windowSize.height();
        if (side == 0)
            CPPDrawManager::TileCopy(m_background, 0, 0, w, bodyRect.top(), m_background, 0,
                                     bodyRect.top() + 1, w, 1);
        else if (side == 1)
            CPPDrawManager::TileCopy(m_background, 0, bodyRect.bottom() + 1, w,
                                     h - bodyRect.bottom() - 1, m_background, 0,
                                     bodyRect.bottom() - 1, w, 1);
        else if (side == 2)
            CPPDrawManager::TileCopy(m_background, 0, 0, bodyRect.left(), h, m_background,
                                     bodyRect.left() + 1, 0, 1, h);
        else
            CPPDrawManager::TileCopy(m_background, bodyRect.right() + 1, 0,
                                     w - bodyRect.right() - 1, h, m_background,
                                     bodyRect.right() - 1, 0, 1, h);
    }

    m_transparency = tool.transparency;
    m_windowRegion = m_tipRegion;
    QSize windowSize = m_windowSize;
    if (m_shadowX != 0 || m_shadowY != 0) {
        m_windowRegion = m_tipRegion.united(m_tipRegion.translated(m_shadowX, m_shadowY));
        windowSize += QSize(m_shadowX, m_shadowY);
    }
    m_current = m_next;
    m_currentKind = m_nextKind;
    setGeometry(QRect(m_lastPoint - placement.anchor, windowSize));
    setMask(m_windowRegion);
    PaintTip(m_transparency);
    show();
    raise();
}

void CPPToolTip::PaintTip(int transparency) {
    const int t = std::clamp(transparency, 0, 100);
    if (m_background.isNull())
        return;
    const QSize full = m_windowSize + QSize(std::max(m_shadowX, 0), std::max(m_shadowY, 0));
    QImage content = m_background.copy();
    {
        QPainter painter(&content);
        m_drawer.DrawPreparedOutput(painter, m_textRect);
        if (m_hasFrame) {
            QPainterPath outline;
            outline.addRegion(m_tipRegion);
            painter.setClipRegion(m_tipRegion);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.strokePath(
                outline.simplified(),
                QPen(QColor(PPRed(m_frameColour), PPGreen(m_frameColour), PPBlue(m_frameColour)),
                     2 * std::max(m_frameWidth, m_frameHeight)));
        }
    }
    // The screen behind cannot be read here: the tip is laid over transparency.
    QImage result(full, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    if (m_shadowX != 0 || m_shadowY != 0) {
        const int c = PPMulDiv(255, 100 - m_shadowDarkness, 100);
        const int grey = c + (255 - c) * t / 100;
        QImage mask(m_windowSize, QImage::Format_ARGB32);
        mask.fill(Qt::white);
        {
            QPainter painter(&mask);
            painter.setClipRegion(m_tipRegion);
            painter.fillRect(mask.rect(), QColor(grey, grey, grey));
        }
        CPPDrawManager::ShadowUnderMask(result, m_shadowX, m_shadowY, m_windowSize.width(),
                                        m_windowSize.height(), mask, m_shadowBlurred,
                                        m_shadowDepthX, m_shadowDepthY);
    }
    QImage blended = result.copy();
    CPPDrawManager::BlendCopy(blended, 0, 0, m_windowSize.width(), m_windowSize.height(), content,
                              0, 0, 100 - t);
    {
        QPainter painter(&result);
        painter.setClipRegion(m_tipRegion);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, blended);
    }
    m_composed = result;
    update();
}

void CPPToolTip::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_composed);
}

void CPPToolTip::mouseMoveEvent(QMouseEvent *event) {
    setCursor(m_drawer.SetCursorOverLink(event->position().toPoint()) ? Qt::PointingHandCursor
                                                                      : Qt::ArrowCursor);
}

bool CPPToolTip::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && isVisible() && watched == this)
            m_drawer.ClickLinkAt(mapFromGlobal(mouse->globalPosition().toPoint()));
        HideTipNow();
        break;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        HideTipNow();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zyl
