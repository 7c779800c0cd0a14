#include "Shared1/mfc/controls/StaticJUVL.h"

#include "Shared1/qt/TextConversion.h"

#include <QMouseEvent>

namespace zyl {

CStaticJUVL::CStaticJUVL(QWidget *parent)
    : QLabel(parent), m_tip(new mfc::ClippedTextTip(this, [this] { return m_strText; })) {
    setMouseTracking(true);
}

void CStaticJUVL::SetText(const std::string &text) {
    m_strText = text;
    setText(qt::ToQString(text));
}

void CStaticJUVL::ShowControl(bool show) { setVisible(show); }

void CStaticJUVL::mouseMoveEvent(QMouseEvent *event) {
    m_tip->OnMouseMove(event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}

} // namespace zyl
