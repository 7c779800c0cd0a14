#include "Shared1/mfc/spreadsheet/GridCellTimeCtrl.h"

#include "Shared1/mfc/controls/MoveControl.h"
#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/GridCellTextAndButton.h"
#include "Shared1/mfc/spreadsheet/InPlaceTimeCtrl.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/datasets/ParseDateText.h"
#include "shared/general/gen_dates_times.h"

#include <cmath>

namespace zyl {

void CGridCellTimeCtrl::SetFormats(const std::string &pickerFormat, const std::string &textFormat) {
    m_pickerFormat = pickerFormat;
    m_textFormat = textFormat;
}

void CGridCellTimeCtrl::SetText(const std::string &text) {
    if (text.empty()) {
        m_value.reset();
        CGridCell::SetText("");
        return;
    }
    if (text[0] == '^') {
        SetValue(COleDateTime::GetCurrentTime());
        return;
    }
    COleDateTime parsed;
    if (!fnParseDateText(parsed, text)) {
        // Nothing is stored for a typo; the old value stays.
        mfc::Beep();
        return;
    }
    m_value = parsed;
    CGridCell::SetText(FormatValue(parsed));
}

void CGridCellTimeCtrl::SetValue(const COleDateTime &value) {
    m_value = value;
    CGridCell::SetText(FormatValue(value));
}

std::string CGridCellTimeCtrl::FormatValue(const COleDateTime &value) {
    std::string regional;
    if (m_textFormat.empty()) {
        regional = gnFormatDateTime(&value, GN_DATE | GN_TIME).GetString();
        COleDateTime back;
        const bool readBack = fnParseDateText(back, regional) &&
                              value.GetStatus() == COleDateTime::valid &&
                              std::abs(back - value) < 0.5 / 86400;
        if (!readBack)
            SetFormats(FIXED_PICKER_FORMAT, FIXED_TEXT_FORMAT);
    }
    if (m_textFormat.empty())
        return regional;
    if (value.GetStatus() == COleDateTime::null)
        return {};
    if (value.GetStatus() != COleDateTime::valid)
        return "Invalid DateTime";
    return value.Format(m_textFormat.c_str());
}

QSize CGridCellTimeCtrl::GetCellExtent(QPainter *painter) { return ExtentWithButtonStrip(painter); }

bool CGridCellTimeCtrl::GetTextRect(QRect &rect) { return TextRectBesideButtonStrip(rect); }

// The cell shows its text while its picker is open too.
bool CGridCellTimeCtrl::Draw(QPainter *painter, int row, int col, QRect rect,
                             bool paintBackground) {
    return DrawWithArrow(painter, row, col, rect, paintBackground, m_showButton);
}

bool CGridCellTimeCtrl::OnClickDown(QPoint point, int row, int col) {
    CGridCtrl *grid = GetGrid();
    QRect rect;
    if (!grid || !m_value || !grid->GetCellRect(row, col, rect) ||
        point.x() <= rect.width() - CGridCellTextAndButton::ButtonStripWidth(rect.width()))
        return false;
    return OpenEditorByMouse(point, row, col);
}

void CGridCellTimeCtrl::OnDblClick(QPoint point, int row, int col) {
    OpenEditorByMouse(point, row, col);
}

bool CGridCellTimeCtrl::Edit(int row, int col, QRect rect, QPoint point, int ctrlId, int key) {
    if (key == GRID_EDIT_BY_MOUSE && !m_ownEditRequest)
        return false;
    if (IsEditing() || !GetGrid())
        return true;
    if (!m_value)
        SetValue(COleDateTime::GetCurrentTime());
    SetEditing(true, new CInPlaceTimeCtrl(this, rect, ctrlId, point, GetGrid(), row, col,
                                          m_withTime, m_pickerFormat, m_textFormat));
    return true;
}

void CGridCellTimeCtrl::EndEdit() {
    if (auto *picker = qobject_cast<CInPlaceTimeCtrl *>(GetEditWnd()))
        picker->EndEdit();
}

namespace {

const bool gridCellTimeCtrlRegistered =
    (CSpreadSheetJUVL::RegisterTypedCellKind(
         COLTYPE_TIM,
         [](const CGridCellBase &plain, const ColType &type) {
             auto cell = std::make_unique<CGridCellTimeCtrl>();
             cell->Assign(plain);
             if (const auto *time = dynamic_cast<const ColTypeTIM *>(&type)) {
                 cell->SetFormats(time->m_format1, time->m_format2);
                 cell->SetShowButton(time->m_button);
                 cell->SetWithTime(time->m_editorMode);
                 const std::string old = plain.GetText();
                 cell->SetText(old.empty() ? time->m_initialText : old);
             }
             return std::unique_ptr<CGridCellBase>(std::move(cell));
         }),
     true);

} // namespace

} // namespace zyl
