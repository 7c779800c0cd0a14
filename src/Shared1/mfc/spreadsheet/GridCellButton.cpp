#include "Shared1/mfc/spreadsheet/GridCellButton.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/InPlaceButton.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace zyl {

bool CGridCellButton::Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) {
    const std::string caption = GetText();
    SetText("");
    const bool drawn = CGridCell::Draw(painter, row, col, rect, paintBackground);
    SetText(caption);
    CGridCtrl *grid = GetGrid();
    const QRect button = rect.adjusted(4, 0, -4, 0);
    if (!drawn || !grid || button.isEmpty())
        return drawn;
    QStyleOptionButton option;
    option.rect = button;
    option.text = QString::fromStdString(caption);
    option.state =
        IsDisabled() ? QStyle::State_Raised : QStyle::State_Raised | QStyle::State_Enabled;
    painter->save();
    painter->setFont(GetFont());
    grid->style()->drawControl(QStyle::CE_PushButton, &option, painter, grid);
    painter->restore();
    return true;
}

QSize CGridCellButton::GetCellExtent(QPainter *painter) {
    return CGridCell::GetCellExtent(painter) + QSize(16, 0);
}

bool CGridCellButton::OnClickDown(QPoint point, int row, int col) {
    m_ownEditRequest = !IsDisabled();
    CGridCtrl *grid = GetGrid();
    QRect rect;
    if (IsDisabled() || !grid || !grid->GetCellRect(row, col, rect))
        return false;
    if (point.x() <= 4 || point.x() >= rect.width() - 4)
        return false;
    new CInPlaceButton(grid, rect.adjusted(4, 0, -5, -1), QString::fromStdString(GetText()), row,
                       col, false, false);
    return true;
}

bool CGridCellButton::OnCellKey(int row, int col, QPoint, int) {
    if (CGridCtrl *grid = GetGrid())
        grid->SendNotify(gridnotify::CellAction, row, col);
    return false;
}

namespace {

const bool gridCellButtonRegistered =
    (CSpreadSheetJUVL::RegisterTypedCellKind(
         COLTYPE_BTN,
         [](const CGridCellBase &plain, const ColType &type) {
             auto cell = std::make_unique<CGridCellButton>();
             cell->Assign(plain);
             cell->SetReadOnly(true);
             if (const auto *button = dynamic_cast<const ColTypeBTN *>(&type))
                 cell->SetText(button->m_caption);
             return std::unique_ptr<CGridCellBase>(std::move(cell));
         }),
     true);

} // namespace

} // namespace zyl
