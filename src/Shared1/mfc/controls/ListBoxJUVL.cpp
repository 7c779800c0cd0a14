#include "Shared1/mfc/controls/ListBoxJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"

namespace zyl {

CListBoxJUVL::CListBoxJUVL(QWidget *parent) : QListWidget(parent) {
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

void CListBoxJUVL::mouseMoveEvent(QMouseEvent *event) {
    mfc::NotifyControlHover(this);
    QListWidget::mouseMoveEvent(event);
}

} // namespace zyl
