#include "Shared1/mfc/spreadsheet/GridCellFltXYCrv.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/GridCellTextAndButton.h"
#include "Shared1/mfc/spreadsheet/InPlaceButton.h"
#include "Shared1/mfc/spreadsheet/InPlaceList.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "Shared1/num_util/NumberToString.h"

#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace zyl {

namespace {

constexpr int fltXyCrvChoiceListId = 8;

// The "..." button and the choice arrow of a cell drawn in the rectangle.
QRect FltXyCrvButtonRect(QRect cellRect) {
    const int strip = CGridCellTextAndButton::ButtonStripWidth(cellRect.width());
    return QRect(QPoint(cellRect.right() - strip + 1, cellRect.top()),
                 QPoint(cellRect.right(), (cellRect.top() + cellRect.bottom()) / 2 - 1));
}

} // namespace

CGridCellFltXYCrv::CGridCellFltXYCrv() { m_ownEditRequest = true; }

int CGridCellFltXYCrv::FindChoice(const std::string &name) const {
    const auto found = std::find(m_choices.begin(), m_choices.end(), name);
    return found == m_choices.end() ? -1 : int(found - m_choices.begin());
}

void CGridCellFltXYCrv::ShowChoice(const std::string &text, GridColour colour) {
    SetTextClr(colour);
    CGridCellExtendedBase::SetText(text);
}

void CGridCellFltXYCrv::SelectChoice(int index) {
    if (index < 0 || index >= int(m_choices.size()))
        return;
    m_choice = index;
    switch (index) {
    case 0:
        if (m_integerMode)
            SetData(reinterpret_cast<std::intptr_t>(&m_intValue));
        else
            SetData(reinterpret_cast<std::intptr_t>(&m_realValue));
        break;
    case 1:
        SetData(reinterpret_cast<std::intptr_t>(&m_curveId));
        break;
    case 2:
    case 3:
        SetData(reinterpret_cast<std::intptr_t>(&m_curveName));
        break;
    default:
        break;
    }
}

int CGridCellFltXYCrv::SelectChoiceByName(const std::string &name) {
    const int index = FindChoice(name);
    if (index != -1)
        SelectChoice(index);
    return index;
}

void CGridCellFltXYCrv::SetData(std::intptr_t value) {
    if (!value || m_choice < 0 || m_choice >= int(m_choices.size())) {
        CGridCellExtendedBase::SetText("");
        return;
    }
    switch (m_choice) {
    case 0:
        if (m_integerMode) {
            m_intValue = *reinterpret_cast<const int *>(value);
            ShowChoice(std::to_string(m_intValue), CONSTANT_COLOUR);
        } else {
            m_realValue = *reinterpret_cast<const double *>(value);
            ShowChoice(NumberToCString(m_realValue, -1, 15, 0).GetString(), CONSTANT_COLOUR);
        }
        return;
    case 1:
        m_curveId = *reinterpret_cast<const int *>(value);
        break;
    case 2:
    case 3:
        m_curveName = *reinterpret_cast<const std::string *>(value);
        break;
    default:
        break;
    }
    ShowChoice(m_choices[std::size_t(m_choice)], CHOICE_COLOUR);
}

std::intptr_t CGridCellFltXYCrv::GetData(bool defaultFlag) const {
    static const int sharedZero = 0;
    switch (m_choice) {
    case 0:
        return m_integerMode ? reinterpret_cast<std::intptr_t>(&m_intValue)
                             : reinterpret_cast<std::intptr_t>(&m_realValue);
    case 1:
        return reinterpret_cast<std::intptr_t>(&m_curveId);
    default:
        return defaultFlag ? reinterpret_cast<std::intptr_t>(&sharedZero) : 0;
    }
}

void CGridCellFltXYCrv::SetText(const std::string &a_text) {
    std::string text = a_text;
    if (m_choicePending) {
        if (const int index = FindChoice(text); index != -1)
            m_choice = index;
        m_choicePending = false;
    }
    SetTextClr(CONSTANT_COLOUR);
    const int named = FindChoice(text);
    if (m_choice == 0 && named != -1)
        text.clear();
    const bool read = m_integerMode ? std::sscanf(text.c_str(), "%d", &m_intValue) == 1
                                    : std::sscanf(text.c_str(), "%lf", &m_realValue) == 1;
    if (!text.empty() && read && named != m_choice) {
        m_choice = 0;
        SelectChoice(0);
        return;
    }
    if (named > 0) {
        ShowChoice(text, CHOICE_COLOUR);
        return;
    }
    CGridCellExtendedBase::SetText(text.empty() ? text : std::string());
}

void CGridCellFltXYCrv::Assign(const CGridCellBase &other) {
    AssignWithoutData(other);
    if (const auto *same = dynamic_cast<const CGridCellFltXYCrv *>(&other)) {
        m_curveId = same->m_curveId;
        m_intValue = same->m_intValue;
        m_realValue = same->m_realValue;
        m_curveName = same->m_curveName;
        m_choices = same->m_choices;
        m_choice = same->m_choice;
        m_integerMode = same->m_integerMode;
        ShowChoice(same->GetText(), same->GetTextClr());
    }
}

bool CGridCellFltXYCrv::Draw(QPainter *painter, int row, int col, QRect rect,
                             bool paintBackground) {
    if (IsEditing())
        return true;
    CGridCtrl *grid = GetGrid();
    const int strip = CGridCellTextAndButton::ButtonStripWidth(rect.width());
    const QRect rest = rect.adjusted(0, 0, -strip, 0);
    bool drawn = true;
    painter->save();
    painter->setClipRect(rect);
    if (!rest.isEmpty())
        drawn = CGridCell::Draw(painter, row, col, rest, paintBackground);
    if (grid) {
        const QRect dots = FltXyCrvButtonRect(rect);
        DrawButtonAndArrow(painter, dots, GetChoiceArrowRect(rect));
        painter->setClipRect(dots.adjusted(1, 1, -2, -2));
        painter->setFont(GetFont());
        painter->setPen(IsDisabled() ? grid->palette().color(QPalette::Disabled, QPalette::Text)
                                     : GridQColor(GetTextClr()));
        painter->drawText(dots.translated(0, -4), Qt::AlignCenter | Qt::TextSingleLine, "...");
    }
    painter->restore();
    return drawn;
}

QSize CGridCellFltXYCrv::GetCellExtent(QPainter *painter) { return ExtentWithButtonStrip(painter); }

bool CGridCellFltXYCrv::GetTextRect(QRect &rect) { return TextRectBesideButtonStrip(rect); }

QRect CGridCellFltXYCrv::GetChoiceArrowRect(QRect cellRect) {
    const int strip = CGridCellTextAndButton::ButtonStripWidth(cellRect.width());
    return QRect(QPoint(cellRect.right() - strip + 1, (cellRect.top() + cellRect.bottom()) / 2),
                 cellRect.bottomRight());
}

bool CGridCellFltXYCrv::OnClickDown(QPoint point, int row, int col) {
    m_ownEditRequest = !IsDisabled() && !IsReadOnly();
    CGridCtrl *grid = GetGrid();
    QRect rect;
    if (!grid || !grid->GetCellRect(row, col, rect) || !m_ownEditRequest)
        return false;
    const QPoint onGrid = point + rect.topLeft();
    const QRect dots = FltXyCrvButtonRect(rect);
    if (dots.contains(onGrid)) {
        auto *button = new CInPlaceButton(grid, dots, "...", row, col, false, false);
        button->setFont(GetFont());
        return true;
    }
    if (GetChoiceArrowRect(rect).contains(onGrid)) {
        m_choicePending = true;
        SetEditing(true,
                   new CInPlaceList(grid, rect.adjusted(0, 0, -1, -1), true, fltXyCrvChoiceListId,
                                    row, col, m_choices, GetText(), GRID_EDIT_BY_MOUSE));
        return true;
    }
    return false;
}

bool CGridCellFltXYCrv::Edit(int row, int col, QRect rect, QPoint point, int ctrlId, int key) {
    if (key == GRID_EDIT_BY_MOUSE && !m_ownEditRequest)
        return false;
    rect.setRight(rect.right() - CGridCellTextAndButton::ButtonStripWidth(rect.width()) - 4);
    return CGridCell::Edit(row, col, rect, point, ctrlId, key);
}

namespace {

const bool gridCellFltXyCrvRegistered =
    (CSpreadSheetJUVL::RegisterTypedCellKind(
         COLTYPE_FXY,
         [](const CGridCellBase &plain, const ColType &type) {
             auto cell = std::make_unique<CGridCellFltXYCrv>();
             cell->Assign(plain);
             if (const auto *function = dynamic_cast<const ColTypeFXY *>(&type)) {
                 cell->SetIntegerMode(function->IsIntegerValues());
                 // A column without names keeps the cell's own choices.
                 if (!function->m_curveNames.empty())
                     cell->SetChoices(function->m_curveNames);
                 cell->SetText(function->m_text);
             }
             return std::unique_ptr<CGridCellBase>(std::move(cell));
         }),
     true);

} // namespace

} // namespace zyl
