#include "Shared1/mfc/spreadsheet/GridCellColorCtrl.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

#include <QPainter>

namespace zyl {

bool CGridCellColorCtrl::Draw(QPainter *painter, int row, int col, QRect rect,
                              bool paintBackground) {
    bool drawn = true;
    const QRect sample = DrawAttributeFace(painter, row, col, rect, paintBackground, drawn);
    if (sample.isEmpty())
        return drawn;
    painter->save();
    painter->setClipRect(sample);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(GridQColor(GridColour(GetData())));
    painter->drawRect(sample.adjusted(1, 1, 0, 0));
    painter->restore();
    return drawn;
}

QSize CGridCellColorCtrl::GetCellExtent(QPainter *) { return {56, 22}; }

bool CGridCellColorCtrl::GetTextRect(QRect &rect) { return TextRectBesideButtonStrip(rect); }

bool CGridCellColorCtrl::OnClickDown(QPoint point, int row, int col) {
    return StartEditor(point, row, col, GRID_EDIT_BY_MOUSE);
}

bool CGridCellColorCtrl::OnCellKey(int row, int col, QPoint point, int key) {
    return key == ' ' && StartEditor(point, row, col, ' ');
}

bool CGridCellColorCtrl::Edit(int row, int col, QRect, QPoint, int, int key) {
    if (!BeginAttributeEdit(key))
        return false;
    auto colour = std::uint32_t(GetData());
    ChooseAttributeColour(colour);
    SetData(colour);
    EndAttributeEdit(row, col, key);
    return true;
}

namespace {

const bool gridCellColorCtrlRegistered =
    (CSpreadSheetJUVL::RegisterTypedCellKind(
         COLTYPE_COL,
         [](const CGridCellBase &plain, const ColType &type) {
             auto cell = std::make_unique<CGridCellColorCtrl>();
             cell->Assign(plain);
             cell->SetReadOnly(true);
             if (const auto *colour = dynamic_cast<const ColTypeCOL *>(&type))
                 cell->SetData(std::intptr_t(colour->m_colour));
             return std::unique_ptr<CGridCellBase>(std::move(cell));
         }),
     true);

} // namespace

} // namespace zyl
