#include "Shared1/mfc/grid/GridDefaultCell.h"

#include <QApplication>
#include <QFontMetrics>

namespace zyl {

CGridDefaultCell::CGridDefaultCell() {
    CGridCell::SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    CGridCell::SetTextClr(GRID_CLR_DEFAULT);
    CGridCell::SetBackClr(GRID_CLR_DEFAULT);
    const QFont messageFont = QApplication::font("QMessageBox");
    SetFont(&messageFont);
}

void CGridDefaultCell::SetFont(const QFont *font) {
    if (!font)
        return;
    m_font = *font;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        SetMargin(3);
        m_width = 40;
        m_height = 16;
        return;
    }
    const QFontMetrics metrics(m_font);
    SetMargin(unsigned(metrics.horizontalAdvance(' ')));
    m_width = metrics.horizontalAdvance(" XXXXXXXXXXXX ");
    m_height = metrics.height() * 3 / 2;
}

} // namespace zyl
