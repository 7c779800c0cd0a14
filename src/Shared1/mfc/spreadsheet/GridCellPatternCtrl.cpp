#include "Shared1/mfc/spreadsheet/GridCellPatternCtrl.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "Shared1/opengl/ui/FillPatternBrush.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace zyl {

void CGridCellPatternCtrl::SetData(std::intptr_t record) {
    const auto *given = reinterpret_cast<const PatternRecord *>(record);
    m_record = given ? std::make_unique<PatternRecord>(*given) : nullptr;
}

std::intptr_t CGridCellPatternCtrl::GetData() const {
    return reinterpret_cast<std::intptr_t>(m_record.get());
}

void CGridCellPatternCtrl::Assign(const CGridCellBase &other) {
    AssignWithoutData(other);
    if (const auto *pattern = dynamic_cast<const CGridCellPatternCtrl *>(&other))
        SetData(pattern->GetData());
}

void CGridCellPatternCtrl::Reset() {
    CGridCellExtendedBase::Reset();
    m_record.reset();
}

bool CGridCellPatternCtrl::Draw(QPainter *painter, int row, int col, QRect rect,
                                bool paintBackground) {
    bool drawn = true;
    const QRect sample = DrawAttributeFace(painter, row, col, rect, paintBackground, drawn);
    if (sample.isEmpty() || !m_record)
        return drawn;
    QBrush brush;
    opengl::MakeFillPatternBrush(m_record->pattern, brush, m_record->colour);
    // A stipple paints its set bits in the text colour over the background.
    const QColor colour = GridQColor(m_record->colour);
    if (brush.style() == Qt::TexturePattern)
        brush.setColor(m_record->opaque ? QColor(Qt::black) : colour);
    painter->save();
    painter->setClipRect(sample);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->setBackground(m_record->opaque ? colour
                                            : QApplication::palette().color(QPalette::Button));
    painter->setBrush(brush);
    painter->drawRect(sample.adjusted(1, 1, 0, 0));
    painter->restore();
    return drawn;
}

QSize CGridCellPatternCtrl::GetCellExtent(QPainter *) { return {56, 22}; }

bool CGridCellPatternCtrl::GetTextRect(QRect &rect) { return TextRectBesideButtonStrip(rect); }

bool CGridCellPatternCtrl::OnClickDown(QPoint point, int row, int col) {
    return StartEditor(point, row, col, GRID_EDIT_BY_MOUSE);
}

bool CGridCellPatternCtrl::OnCellKey(int row, int col, QPoint point, int key) {
    return key == ' ' && StartEditor(point, row, col, ' ');
}

bool CGridCellPatternCtrl::StartEditor(QPoint point, int row, int col, int key) {
    return m_record && CGridCellExtendedBase::StartEditor(point, row, col, key);
}

bool CGridCellPatternCtrl::Edit(int row, int col, QRect rect, QPoint point, int, int key) {
    if (!m_record || !BeginAttributeEdit(key))
        return false;
    if (IsOnAttributeArrow(rect, point, key))
        ChooseAttributeColour(m_record->colour);
    EndAttributeEdit(row, col, key);
    return true;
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
