#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

#include "Shared1/mfc/grid/GridCtrl.h"

namespace zyl {

bool CGridCellExtendedBase::OnCellKey(int, int, QPoint, int) { return false; }

bool CGridCellExtendedBase::StartEditor(QPoint point, int row, int col, int key) {
    CGridCtrl *grid = GetGrid();
    if (!grid || IsDisabled())
        return false;
    QRect rect;
    if (!grid->GetCellRect(row, col, rect)) {
        m_ownEditRequest = false;
        return false;
    }
    m_ownEditRequest = true;
    Edit(row, col, rect.adjusted(0, 0, -1, -1), point, CGridCtrl::IN_PLACE_EDIT_ID, key);
    m_ownEditRequest = false;
    return true;
}

} // namespace zyl
