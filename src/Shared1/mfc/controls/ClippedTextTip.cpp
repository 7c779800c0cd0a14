#include "Shared1/mfc/controls/ClippedTextTip.h"

#include "Shared1/qt/TextConversion.h"

#include <QCursor>
#include <QFontMetrics>
#include <QWidget>

namespace zyl::mfc {

ClippedTextTip::ClippedTextTip(QWidget *control, std::function<std::string()> fullText)
    : QObject(control), m_control(control), m_fullText(std::move(fullText)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ClippedTextTip::OnTimer);
}

ClippedTextTip::~ClippedTextTip() = default;

void ClippedTextTip::OnMouseMove(QPoint position) {
    if (!m_control->isEnabled())
        return;
    const QFontMetrics metrics(m_control->font());
    if (metrics.horizontalAdvance(qt::ToQString(m_fullText())) <= m_control->width())
        return;
    if (position != m_lastPosition) {
        m_timer.stop();
        Drop();
        m_timer.start(1000);
    }
    m_lastPosition = position;
}

bool ClippedTextTip::IsShown() const { return m_tip && m_tip->isVisible(); }

void ClippedTextTip::OnTimer() {
    const QPoint cursor = m_control->mapFromGlobal(QCursor::pos());
    if (!m_control->rect().contains(cursor)) {
        Drop();
        return;
    }
    if (!IsShown()) {
        m_tip = std::make_unique<CToolTipJUVL>();
        m_tip->Create(m_control);
        m_tip->Show(m_fullText(), cursor, m_control->font());
    }
    m_timer.start(500);
}

void ClippedTextTip::Drop() {
    if (m_tip)
        m_tip->Hide();
    m_tip.reset();
}

} // namespace zyl::mfc
