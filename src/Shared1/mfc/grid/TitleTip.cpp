#include "Shared1/mfc/grid/TitleTip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zyl {

CTitleTip::CTitleTip()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
}

void CTitleTip::Create(QWidget *parent) {
    if (m_owner)
        return;
    m_owner = parent;
    setParent(parent, windowFlags());
}

void CTitleTip::Show(QRect textRect, const std::string &text, QRect hoverRect, const QFont *font,
                     GridColour textColour, GridColour backColour) {
    if (!m_owner || textRect.isEmpty() || isVisible())
        return;
    if (hoverRect.isEmpty())
        hoverRect = textRect;
    m_hover = QRect(m_owner->mapToGlobal(hoverRect.topLeft()), hoverRect.size() + QSize(1, 1));
    if (!QApplication::activeWindow())
        return;
    const QFont shownFont = font ? *font : m_owner->font();
    const QString padded = " " + QString::fromStdString(text) + " ";
    const QFontMetrics metrics(shownFont);
    int width = 0;
    const QStringList lines = padded.split('\n');
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height = metrics.height() * int(lines.size());
    if (width <= textRect.width() && height <= textRect.height())
        return;
    m_text = QString(padded).replace('\n', ' ');
    setFont(shownFont);
    m_textColour = textColour == GRID_CLR_DEFAULT ? palette().color(QPalette::ToolTipText)
                                                  : GridQColor(textColour);
    m_backColour = backColour == GRID_CLR_DEFAULT ? palette().color(QPalette::ToolTipBase)
                                                  : GridQColor(backColour);
    setGeometry(QRect(m_owner->mapToGlobal(textRect.topLeft()),
                      QSize(metrics.horizontalAdvance(m_text) + 2, textRect.height())));
    show();
}

void CTitleTip::Hide() {
    hide();
    m_text.clear();
}

void CTitleTip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), m_backColour);
    painter.setPen(m_textColour);
    painter.drawText(rect().adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CTitleTip::mouseMoveEvent(QMouseEvent *event) {
    const QPoint global = event->globalPosition().toPoint();
    if (!m_hover.contains(global)) {
        Hide();
        if (m_owner) {
            QMouseEvent moved(QEvent::MouseMove, m_owner->mapFromGlobal(global), global,
                              Qt::NoButton, event->buttons(), event->modifiers());
            QApplication::sendEvent(m_owner, &moved);
        }
    }
}

void CTitleTip::mousePressEvent(QMouseEvent *event) {
    const QPoint global = event->globalPosition().toPoint();
    Hide();
    if (m_owner) {
        QMouseEvent pressed(event->type(), m_owner->mapFromGlobal(global), global, event->button(),
                            event->buttons(), event->modifiers());
        QApplication::sendEvent(m_owner, &pressed);
    }
}

void CTitleTip::keyPressEvent(QKeyEvent *event) {
    Hide();
    if (m_owner) {
        QKeyEvent pressed(event->type(), event->key(), event->modifiers(), event->text());
        QApplication::sendEvent(m_owner, &pressed);
    }
}

} // namespace zyl
