#include "Shared1/mfc/spreadsheet/GridCellTextAndButton.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/InPlaceButton.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace zyl {

int CGridCellTextAndButton::ButtonStripWidth(int cellWidth) {
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return cellWidth < bar ? cellWidth - 1 : bar;
}

bool CGridCellTextAndButton::Draw(QPainter *painter, int row, int col, QRect rect,
                                  bool paintBackground) {
    if (IsEditing())
        return true;
    const int strip = ButtonStripWidth(rect.width());
    const QRect button(rect.right() - strip + 1, rect.top(), strip, rect.height());
    const bool drawn =
        CGridCell::Draw(painter, row, col, rect.adjusted(0, 0, -strip, 0), paintBackground);
    CGridCtrl *grid = GetGrid();
    if (!drawn || !grid)
        return drawn;
    QStyleOptionButton option;
    option.rect = button;
    option.text = "...";
    option.state =
        IsDisabled() ? QStyle::State_Raised : QStyle::State_Raised | QStyle::State_Enabled;
    painter->save();
    painter->setFont(GetFont());
    grid->style()->drawControl(QStyle::CE_PushButton, &option, painter, grid);
    painter->restore();
    return true;
}

QSize CGridCellTextAndButton::GetCellExtent(QPainter *painter) {
    return ExtentWithButtonStrip(painter);
}

bool CGridCellTextAndButton::GetTextRect(QRect &rect) { return TextRectBesideButtonStrip(rect); }

bool CGridCellTextAndButton::OnClickDown(QPoint point, int row, int col) {
    m_ownEditRequest = !IsDisabled();
    CGridCtrl *grid = GetGrid();
    QRect rect;
    if (IsDisabled() || !grid || !grid->GetCellRect(row, col, rect))
        return false;
    const int strip = ButtonStripWidth(rect.width() - 1);
    const QRect button(rect.width() - 1 - strip, 0, strip, rect.height() - 1);
    if (!button.contains(point))
        return false;
    new CInPlaceButton(grid, button.translated(rect.topLeft()), "...", row, col, false, false);
    return true;
}

bool CGridCellTextAndButton::Edit(int row, int col, QRect rect, QPoint point, int ctrlId, int key) {
    if (key == GRID_EDIT_BY_MOUSE && !m_ownEditRequest)
        return false;
    rect.setRight(rect.right() - ButtonStripWidth(rect.width()) - 4);
    return CGridCell::Edit(row, col, rect, point, ctrlId, key);
}

namespace {

const bool gridCellTextAndButtonRegistered =
    (CSpreadSheetJUVL::RegisterTypedCellKind(
         COLTYPE_TEXT_AND_BUTTON,
         [](const CGridCellBase &plain, const ColType &type) {
             auto cell = std::make_unique<CGridCellTextAndButton>();
             cell->Assign(plain);
             if (const auto *text = dynamic_cast<const ColTypeTextAndButton *>(&type))
                 cell->SetText(text->m_text);
             return std::unique_ptr<CGridCellBase>(std::move(cell));
         }),
     true);

} // namespace

} // namespace zyl
