#include "Shared1/mfc/spreadsheet/GridCellCombo.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/GridCellTextAndButton.h"
#include "Shared1/mfc/spreadsheet/InPlaceList.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

#include <QLineEdit>

namespace zyl {

void CGridCellCombo::SetText(const std::string &text) {
    if (IsListOnly() && !text.empty() &&
        std::find(m_options.begin(), m_options.end(), text) == m_options.end())
        return;
    CGridCell::SetText(text);
}

void CGridCellCombo::SetData(std::intptr_t index) {
    if (index == -1)
        SetText("");
    else if (index >= 0 && index < std::intptr_t(m_options.size()))
        SetText(m_options[std::size_t(index)]);
}

std::intptr_t CGridCellCombo::GetData() const {
    const auto found = std::find(m_options.begin(), m_options.end(), GetText());
    return found == m_options.end() ? -1 : found - m_options.begin();
}

QSize CGridCellCombo::GetCellExtent(QPainter *painter) { return ExtentWithButtonStrip(painter); }

bool CGridCellCombo::GetTextRect(QRect &rect) { return TextRectBesideButtonStrip(rect); }

bool CGridCellCombo::Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) {
    if (IsEditing())
        return true;
    return DrawWithArrow(painter, row, col, rect, paintBackground, m_showButton);
}

bool CGridCellCombo::OnClickDown(QPoint point, int row, int col) {
    CGridCtrl *grid = GetGrid();
    QRect rect;
    if (grid && grid->IsCellEditable(row, col) && grid->GetCellRect(row, col, rect) &&
        m_showButton &&
        point.x() > rect.width() - CGridCellTextAndButton::ButtonStripWidth(rect.width())) {
        m_ownEditRequest = true;
        Edit(row, col, rect.adjusted(0, 0, -1, -1), point, CGridCtrl::IN_PLACE_EDIT_ID,
             GRID_EDIT_BY_MOUSE);
        return true;
    }
    m_ownEditRequest = false;
    return false;
}

void CGridCellCombo::OnDblClick(QPoint point, int row, int col) {
    OpenEditorByMouse(point, row, col);
}

bool CGridCellCombo::Edit(int row, int col, QRect rect, QPoint, int ctrlId, int key) {
    if (key == GRID_EDIT_BY_MOUSE && !m_ownEditRequest)
        return false;
    if (IsEditing() || !GetGrid())
        return true;
    SetEditing(true, new CInPlaceList(GetGrid(), rect, IsListOnly(), ctrlId, row, col, m_options,
                                      GetText(), key));
    return true;
}

void CGridCellCombo::EndEdit() {
    if (auto *list = qobject_cast<CInPlaceList *>(CGridCell::GetEditWnd()))
        list->EndEdit();
}

QWidget *CGridCellCombo::GetEditWnd() const {
    auto *list = qobject_cast<CInPlaceList *>(CGridCell::GetEditWnd());
    return list && list->isEditable() ? list->lineEdit() : nullptr;
}

namespace {

const bool gridCellComboRegistered =
    (CSpreadSheetJUVL::RegisterTypedCellKind(
         COLTYPE_CBX,
         [](const CGridCellBase &plain, const ColType &type) {
             auto cell = std::make_unique<CGridCellCombo>();
             cell->Assign(plain);
             if (const auto *combo = dynamic_cast<const ColTypeCBX *>(&type)) {
                 cell->SetShowButton(combo->m_openOnArrow);
                 cell->SetOptions(combo->m_options);
                 cell->SetComboStyle(combo->m_listOnly ? CGridCellCombo::COMBO_DROPDOWNLIST
                                                       : CGridCellCombo::COMBO_DROPDOWN);
             }
             return std::unique_ptr<CGridCellBase>(std::move(cell));
         }),
     true);

} // namespace

} // namespace zyl
