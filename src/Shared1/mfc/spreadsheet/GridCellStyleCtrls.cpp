#include "Shared1/mfc/spreadsheet/GridCellStyleCtrls.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"

namespace zyl {

void CGridCellSymbolCtrl::DrawSample(QPainter *painter, QRect sample) {
    const int side = std::min(sample.width(), sample.height());
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(GridQColor(GridColour(m_record->colour)));
    painter->drawRect(
        QRect(0, 0, side - 1, side - 1).translated(sample.center() - QPoint(side / 2, side / 2)));
}

void CGridCellLineCtrl::DrawSample(QPainter *painter, QRect sample) {
    QPen pen(GridQColor(GridColour(m_record->colour)), std::max(1, int(m_record->second)));
    pen.setStyle(m_record->first == 1 ? Qt::DotLine : Qt::SolidLine);
    painter->setPen(pen);
    const int y = sample.center().y();
    painter->drawLine(sample.left() + 2, y, sample.right() - 2, y);
}

void CGridCellPointCtrl::DrawSample(QPainter *painter, QRect sample) {
    const int radius = std::clamp(int(m_record->first), 1,
                                  std::max(1, std::min(sample.width(), sample.height()) / 2));
    painter->setPen(Qt::NoPen);
    painter->setBrush(GridQColor(GridColour(m_record->colour)));
    painter->drawEllipse(sample.center(), radius, radius);
}

void CGridCellTextCtrl::DrawSample(QPainter *painter, QRect sample) {
    constexpr std::uint32_t kDefaultTextColour = 0xFF000000u;
    if (m_record->opaqueBackground)
        painter->fillRect(sample, GridQColor(GridColour(m_record->backColour)));
    painter->setPen(m_record->colour == kDefaultTextColour
                        ? QColor(Qt::black)
                        : GridQColor(GridColour(m_record->colour)));
    painter->setFont(GetFont());
    painter->drawText(sample, Qt::AlignCenter, "AaBbCc");
}

namespace {

template <class Cell, class Type, class Record>
void RegisterStyleCellKind(int kind, Record (*recordOf)(const Type &)) {
    CSpreadSheetJUVL::RegisterTypedCellKind(
        kind, [recordOf](const CGridCellBase &plain, const ColType &type) {
            auto cell = std::make_unique<Cell>();
            cell->Assign(plain);
            cell->SetReadOnly(true);
            if (const auto *typed = dynamic_cast<const Type *>(&type)) {
                const Record record = recordOf(*typed);
                cell->SetData(reinterpret_cast<std::intptr_t>(&record));
            }
            return std::unique_ptr<CGridCellBase>(std::move(cell));
        });
}

const bool gridCellStyleCtrlsRegistered = [] {
    RegisterStyleCellKind<CGridCellSymbolCtrl, ColTypeSYM, GridStyleRecord>(
        COLTYPE_SYM, [](const ColTypeSYM &type) {
            return GridStyleRecord{std::uint32_t(type.m_colour), type.m_symbol, type.m_size};
        });
    RegisterStyleCellKind<CGridCellLineCtrl, ColTypeLIN, GridStyleRecord>(
        COLTYPE_LIN, [](const ColTypeLIN &type) {
            return GridStyleRecord{std::uint32_t(type.m_colour), type.m_style, type.m_width};
        });
    RegisterStyleCellKind<CGridCellPointCtrl, ColTypePNT, GridStyleRecord>(
        COLTYPE_PNT, [](const ColTypePNT &type) {
            return GridStyleRecord{std::uint32_t(type.m_colour), type.m_size, 0};
        });
    RegisterStyleCellKind<CGridCellTextCtrl, ColTypeFONT, GridTextRecord>(
        COLTYPE_FONT, [](const ColTypeFONT &type) {
            return GridTextRecord{std::uint32_t(type.m_textColour),
                                  type.m_font,
                                  type.m_flag1,
                                  type.m_flag2,
                                  type.m_flag3,
                                  type.m_value,
                                  type.m_flag,
                                  type.m_opaqueBackground,
                                  std::uint32_t(type.m_backColour)};
        });
    return true;
}();

} // namespace

} // namespace zyl
