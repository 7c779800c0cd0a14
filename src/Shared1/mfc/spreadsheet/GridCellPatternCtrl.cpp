#include "Shared1/mfc/spreadsheet/GridCellPatternCtrl.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "Shared1/opengl/ui/FillPatternBrush.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace zyl {

void CGridCellPatternCtrl::DrawSample(QPainter *painter, QRect sample) {
    QBrush brush;
    opengl::MakeFillPatternBrush(m_record->pattern, brush, m_record->colour);
    // A stipple paints its set bits in the text colour over the background.
    const QColor colour = GridQColor(m_record->colour);
    if (brush.style() == Qt::TexturePattern)
        brush.setColor(m_record->opaque ? QColor(Qt::black) : colour);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->setBackground(m_record->opaque ? colour
                                            : QApplication::palette().color(QPalette::Button));
    painter->setBrush(brush);
    painter->drawRect(sample.adjusted(1, 1, 0, 0));
}

bool CGridCellPatternCtrl::EditsColourAt(QRect rect, QPoint point, int key) const {
    return IsOnAttributeArrow(rect, point, key);
}

namespace {

const bool gridCellPatternCtrlRegistered =
    (CSpreadSheetJUVL::RegisterTypedCellKind(
         COLTYPE_PAT,
         [](const CGridCellBase &plain, const ColType &type) {
             auto cell = std::make_unique<CGridCellPatternCtrl>();
             cell->Assign(plain);
             cell->SetReadOnly(true);
             if (const auto *pattern = dynamic_cast<const ColTypePAT *>(&type)) {
                 const CGridCellPatternCtrl::PatternRecord record{std::uint32_t(pattern->m_colour),
                                                                  pattern->m_pattern, 0};
                 cell->SetData(reinterpret_cast<std::intptr_t>(&record));
             }
             return std::unique_ptr<CGridCellBase>(std::move(cell));
         }),
     true);

} // namespace

} // namespace zyl
