#include "Shared1/mfc/spreadsheet/GridCellCheckbox.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/InPlaceButton.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace zyl {

QRect CGridCellCheckbox::BoxRect(QRect rect) {
    const int side = std::min({13, rect.width() - 2, rect.height() - 2});
    return QRect(rect.left() + 1, rect.top() + (rect.height() - side) / 2, side, side);
}

bool CGridCellCheckbox::Draw(QPainter *painter, int row, int col, QRect rect,
                             bool paintBackground) {
    if (IsEditing())
        return true;
    const std::string label = GetText();
    SetText("");
    const bool drawn = CGridCell::Draw(painter, row, col, rect, paintBackground);
    SetText(label);
    if (!drawn || !GetGrid())
        return drawn;
    const QRect box = BoxRect(rect);
    QStyleOptionButton option;
    option.rect = box;
    option.state = (GetData() ? QStyle::State_On : QStyle::State_Off) |
                   (IsDisabled() ? QStyle::State_None : QStyle::State_Enabled);
    GetGrid()->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, GetGrid());
    painter->save();
    painter->setFont(GetFont());
    const GridColour own = GetTextClr();
    painter->setPen(
        IsDisabled() ? GetGrid()->palette().color(QPalette::Disabled, QPalette::Text)
                     : GridQColor(own != GRID_CLR_DEFAULT ? own : GetDefaultCell()->GetTextClr()));
    painter->drawText(rect.adjusted(box.right() + 1 - rect.left() + int(GetMargin()), 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(label));
    painter->restore();
    return true;
}

QSize CGridCellCheckbox::GetCellExtent(QPainter *painter) {
    QSize size = CGridCell::GetCellExtent(painter);
    size.rwidth() += std::min(size.height(), 13);
    return size;
}

bool CGridCellCheckbox::OnClickDown(QPoint point, int row, int col) {
    m_ownEditRequest = !IsDisabled();
    CGridCtrl *grid = GetGrid();
    QRect rect;
    if (!grid || !grid->GetCellRect(row, col, rect))
        return false;
    const QRect box = BoxRect(rect.adjusted(0, 0, -1, -1));
    if (IsDisabled() || !box.contains(point + rect.topLeft()))
        return false;
    new CInPlaceButton(grid, box, QString(), row, col, true, GetData() != 0);
    return true;
}

bool CGridCellCheckbox::OnCellKey(int row, int col, QPoint, int) {
    SetData(GetData() ? 0 : 1);
    if (CGridCtrl *grid = GetGrid()) {
        grid->SendNotify(gridnotify::CellAction, row, col);
        grid->InvalidateCellRect(row, col);
    }
    return false;
}

std::string CGridCellCheckbox::GetCopyText() const {
    std::string text = GetData() ? "1" : "0";
    const std::string label = GetText();
    const std::size_t first = label.find_first_not_of(" \t\n\f\r\v");
    if (first != std::string::npos) {
        const std::size_t last = label.find_last_not_of(" \t\n\f\r\v");
        text += "-" + label.substr(first, last - first + 1);
    }
    return text;
}

namespace {

const bool gridCellCheckboxRegistered =
    (CSpreadSheetJUVL::RegisterTypedCellKind(
         COLTYPE_TOG,
         [](const CGridCellBase &plain, const ColType &type) {
             auto cell = std::make_unique<CGridCellCheckbox>();
             cell->Assign(plain);
             cell->SetReadOnly(true);
             if (const auto *toggle = dynamic_cast<const ColTypeTOG *>(&type)) {
                 cell->SetText(toggle->m_label);
                 cell->SetData(toggle->m_checked ? 1 : 0);
             }
             return std::unique_ptr<CGridCellBase>(std::move(cell));
         }),
     true);

} // namespace

} // namespace zyl
