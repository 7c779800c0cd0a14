#include "Shared1/mfc/controls/ButtonJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"

#include <QMouseEvent>

namespace zyl {

CButtonJUVL::CButtonJUVL(const QString &text, QWidget *parent) : QPushButton(text, parent) {
    setMouseTracking(true);
}

void CButtonJUVL::ShowControl(bool show) { setVisible(show); }

void CButtonJUVL::mouseMoveEvent(QMouseEvent *event) {
    mfc::NotifyControlHover(this);
    QPushButton::mouseMoveEvent(event);
    // The move belongs to the control, not to the dialog around it.
    event->accept();
}

CRadioButtonJUVL::CRadioButtonJUVL(const QString &text, QWidget *parent)
    : QRadioButton(text, parent) {
    setMouseTracking(true);
}

void CRadioButtonJUVL::ShowControl(bool show) { setVisible(show); }

void CRadioButtonJUVL::mouseMoveEvent(QMouseEvent *event) {
    mfc::NotifyControlHover(this);
    QRadioButton::mouseMoveEvent(event);
    // The move belongs to the control, not to the dialog around it.
    event->accept();
}

} // namespace zyl
