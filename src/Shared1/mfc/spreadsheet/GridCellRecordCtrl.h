#pragma once

#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

#include <QPainter>

#include <cstdint>
#include <memory>

namespace zyl {

// A typed cell whose value is a record of its own: the cell keeps a copy,
// the data word is the copy's address (0 when the cell has none), and a
// cell without a record cannot be edited. The record has a `colour` (a
// Windows colour value), shown as a sample on a button face with a
// drop-down arrow.
template <class RecordT> class CGridCellRecordCtrl : public CGridCellExtendedBase {
  public:
    // Takes a copy of the record the word points to; 0 drops the record.
    void SetData(std::intptr_t record) override {
        const auto *given = reinterpret_cast<const RecordT *>(record);
        m_record = given ? std::make_unique<RecordT>(*given) : nullptr;
    }
    std::intptr_t GetData() const override {
        return reinterpret_cast<std::intptr_t>(m_record.get());
    }
    const RecordT *Record() const { return m_record.get(); }
    void Assign(const CGridCellBase &other) override {
        AssignWithoutData(other);
        if (const auto *same = dynamic_cast<const CGridCellRecordCtrl *>(&other))
            SetData(same->GetData());
    }
    void Reset() override {
        CGridCellExtendedBase::Reset();
        m_record.reset();
    }

    bool Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) override {
        bool drawn = true;
        const QRect sample = DrawAttributeFace(painter, row, col, rect, paintBackground, drawn);
        if (sample.isEmpty() || !m_record)
            return drawn;
        painter->save();
        painter->setClipRect(sample);
        DrawSample(painter, sample);
        painter->restore();
        return drawn;
    }
    QSize GetCellExtent(QPainter * = nullptr) override { return {56, 22}; }
    bool GetTextRect(QRect &rect) override { return TextRectBesideButtonStrip(rect); }
    bool OnClickDown(QPoint point, int row, int col) override {
        return StartEditor(point, row, col, GRID_EDIT_BY_MOUSE);
    }
    bool OnCellKey(int row, int col, QPoint point, int key) override {
        return key == ' ' && StartEditor(point, row, col, ' ');
    }
    bool StartEditor(QPoint point, int row, int col, int key) override {
        return m_record && CGridCellExtendedBase::StartEditor(point, row, col, key);
    }
    // Until the in-place style buttons arrive, an edit chooses the colour
    // only; the other values are kept.
    bool Edit(int row, int col, QRect rect, QPoint point, int, int key) override {
        if (!m_record || !BeginAttributeEdit(key))
            return false;
        if (EditsColourAt(rect, point, key))
            ChooseAttributeColour(m_record->colour);
        EndAttributeEdit(row, col, key);
        return true;
    }
    void OnDblClick(QPoint, int, int) override {}

  protected:
    // Paints the record inside the sample area (clipped to it).
    virtual void DrawSample(QPainter *painter, QRect sample) = 0;
    // Whether an edit started at the point chooses the colour.
    virtual bool EditsColourAt(QRect, QPoint, int) const { return true; }

    std::unique_ptr<RecordT> m_record;
};

} // namespace zyl
