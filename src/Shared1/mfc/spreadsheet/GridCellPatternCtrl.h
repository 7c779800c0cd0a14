#pragma once

#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

#include <cstdint>
#include <memory>

namespace zyl {

// A fill pattern with its colour, shown as a sample on a button face with a
// drop-down arrow. The cell keeps its own copy of the record; the data word
// is the record's address, 0 when the cell has none. A cell without a
// record cannot be edited.
class CGridCellPatternCtrl : public CGridCellExtendedBase {
  public:
    struct PatternRecord {
        std::uint32_t colour = 0;
        // 0 solid, 1 to 22 stipples, 23 no pattern.
        std::int32_t pattern = 0;
        std::int32_t opaque = 0;
    };

    // Takes a copy of the record the word points to; 0 drops the record.
    void SetData(std::intptr_t record) override;
    std::intptr_t GetData() const override;
    const PatternRecord *Record() const { return m_record.get(); }
    void Assign(const CGridCellBase &other) override;
    void Reset() override;

    bool Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) override;
    QSize GetCellExtent(QPainter *painter = nullptr) override;
    bool GetTextRect(QRect &rect) override;
    bool OnClickDown(QPoint point, int row, int col) override;
    bool OnCellKey(int row, int col, QPoint point, int key) override;
    bool StartEditor(QPoint point, int row, int col, int key) override;
    // The arrow chooses the colour; the pattern palette is not yet in the
    // program, so a click on the body gives the record back unchanged.
    bool Edit(int row, int col, QRect rect, QPoint point, int ctrlId, int key) override;
    void OnDblClick(QPoint, int, int) override {}

  private:
    std::unique_ptr<PatternRecord> m_record;
};

} // namespace zyl
