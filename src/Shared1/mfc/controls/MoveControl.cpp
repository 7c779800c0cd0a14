#include "Shared1/mfc/controls/MoveControl.h"

#include "Shared1/mfc/controls/ControlIds.h"

#include <QApplication>
#include <QWidget>

namespace zyl::mfc {

void MoveControlBy(QWidget *parent, QWidget *control, int dx, int dy, int dw, int dh) {
    if (!parent || !control)
        return;
    QRect rect = control->geometry();
    rect.adjust(dx, dy, dx + dw, dy + dh);
    control->setGeometry(rect);
    control->update();
}

void MoveDlgItemBy(QWidget *parent, int controlId, int dx, int dy, int dw, int dh) {
    if (parent)
        MoveControlBy(parent, GetDlgItem(parent, controlId), dx, dy, dw, dh);
}

void Beep() { QApplication::beep(); }

} // namespace zyl::mfc
