#include "Shared1/mfc/controls/ScrollBarDrag.h"

#include <QMouseEvent>

namespace zyl {

CScrollBarDrag::CScrollBarDrag(QWidget *parent) : QSizeGrip(parent) {
    setCursor(Qt::SizeFDiagCursor);
}

void CScrollBarDrag::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

} // namespace zyl
