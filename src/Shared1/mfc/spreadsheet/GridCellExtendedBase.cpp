#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/GridCellTextAndButton.h"
#include "shared/graphics/gl/grColors.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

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

bool CGridCellExtendedBase::OpenEditorByMouse(QPoint point, int row, int col) {
    CGridCtrl *grid = GetGrid();
    QRect rect;
    if (!grid || !grid->IsCellEditable(row, col) || !grid->GetCellRect(row, col, rect))
        return false;
    m_ownEditRequest = true;
    Edit(row, col, rect.adjusted(0, 0, -1, -1), point, CGridCtrl::IN_PLACE_EDIT_ID,
         GRID_EDIT_BY_MOUSE);
    m_ownEditRequest = false;
    return true;
}

QSize CGridCellExtendedBase::ExtentWithButtonStrip(QPainter *painter) {
    const QSize size = CGridCell::GetCellExtent(painter);
    return size + QSize(CGridCellTextAndButton::ButtonStripWidth(size.width()), 0);
}

bool CGridCellExtendedBase::TextRectBesideButtonStrip(QRect &rect) {
    rect.setRight(rect.right() - CGridCellTextAndButton::ButtonStripWidth(rect.width()));
    return CGridCell::GetTextRect(rect);
}

bool CGridCellExtendedBase::DrawWithArrow(QPainter *painter, int row, int col, QRect rect,
                                          bool paintBackground, bool showArrow) {
    CGridCtrl *grid = GetGrid();
    const bool arrow = grid && grid->IsEditable() && !IsReadOnly() && showArrow;
    const int strip = arrow ? CGridCellTextAndButton::ButtonStripWidth(rect.width()) : 0;
    const bool drawn =
        CGridCell::Draw(painter, row, col, rect.adjusted(0, 0, -strip, 0), paintBackground);
    if (drawn && arrow) {
        QStyleOptionComboBox option;
        option.rect = QRect(rect.right() - strip + 1, rect.top(), strip, rect.height());
        option.subControls = QStyle::SC_ComboBoxArrow;
        option.state = IsDisabled() ? QStyle::State_None : QStyle::State_Enabled;
        grid->style()->drawComplexControl(QStyle::CC_ComboBox, &option, painter, grid);
    }
    return drawn;
}

QRect CGridCellExtendedBase::DrawAttributeFace(QPainter *painter, int row, int col, QRect rect,
                                               bool paintBackground, bool &drawn) {
    drawn = true;
    CGridCtrl *grid = GetGrid();
    if (!rect.isEmpty()) {
        const std::string text = GetText();
        SetText("");
        drawn = CGridCell::Draw(painter, row, col, rect, paintBackground);
        SetText(text);
    }
    const QRect face = rect.adjusted(4, 0, -4, 0);
    if (face.isEmpty() || !grid)
        return {};
    constexpr int arrowWidth = 12;
    const QRect body = face.adjusted(0, 0, -arrowWidth, 0);
    const QRect arrow(face.right() - arrowWidth + 1, face.top(), arrowWidth, face.height());
    painter->save();
    painter->setClipRect(face);
    DrawButtonAndArrow(painter, body, arrow);
    painter->restore();
    if (IsDisabled())
        return {};
    const QRect sample = body.adjusted(3, 3, -4, -4);
    return sample.isEmpty() ? QRect() : sample;
}

void CGridCellExtendedBase::DrawButtonAndArrow(QPainter *painter, QRect button, QRect arrow) {
    CGridCtrl *grid = GetGrid();
    if (!grid)
        return;
    QStyleOptionButton face;
    face.rect = button;
    face.state = QStyle::State_Raised | (IsDisabled() ? QStyle::State_None : QStyle::State_Enabled);
    grid->style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &face, painter, grid);
    QStyleOptionComboBox combo;
    combo.rect = arrow;
    combo.subControls = QStyle::SC_ComboBoxArrow;
    combo.state = IsDisabled() ? QStyle::State_None : QStyle::State_Enabled;
    grid->style()->drawComplexControl(QStyle::CC_ComboBox, &combo, painter, grid);
}

void CGridCellExtendedBase::AssignWithoutData(const CGridCellBase &other) {
    CGridCell attributes;
    attributes.Assign(other);
    attributes.SetData(0);
    CGridCell::Assign(attributes);
}

bool CGridCellExtendedBase::BeginAttributeEdit(int key) {
    if (key == GRID_EDIT_BY_MOUSE && !m_ownEditRequest)
        return false;
    SetEditing(true, nullptr);
    return true;
}

bool CGridCellExtendedBase::IsOnAttributeArrow(QRect cellRect, QPoint point, int key) {
    const int editorWidth = cellRect.width() - 8;
    return key == GRID_EDIT_BY_MOUSE && point.y() < cellRect.height() &&
           point.x() > editorWidth - 10;
}

void CGridCellExtendedBase::EndAttributeEdit(int row, int col, int lastKey) {
    CGridCtrl *grid = GetGrid();
    if (!grid) {
        SetEditing(false, nullptr);
        return;
    }
    grid->SendNotify(gridnotify::CellAction, row, col);
    grid->OnInPlaceEditEnded(row, col, std::string(), lastKey);
    grid->InvalidateCellRect(row, col);
}

bool CGridCellExtendedBase::ChooseAttributeColour(std::uint32_t &colorRef) {
    Color4 colour = Color4::FromColorRef(colorRef);
    if (!grChooseColor(colour))
        return false;
    colorRef = colour.ToColorRef();
    return true;
}

} // namespace zyl
