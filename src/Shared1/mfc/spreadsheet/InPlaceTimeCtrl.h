#pragma once

#include <QDateTimeEdit>
#include <string>

namespace zyl {

class CGridCtrl;
class CGridCellTimeCtrl;

// The date-time picker that lies over a date-time cell for one edit. Tab,
// Enter and Ctrl with a page or arrow key end it, unless the calendar is
// dropped down; then they belong to the calendar. The picked moment goes
// into the cell's value and its text back to the grid.
class CInPlaceTimeCtrl : public QDateTimeEdit {
    Q_OBJECT
  public:
    // point is where the edit was started, relative to the cell: a click on
    // the cell's arrow drops the calendar down at once.
    CInPlaceTimeCtrl(CGridCellTimeCtrl *cell, QRect rect, int ctrlId, QPoint point, CGridCtrl *grid,
                     int row, int col, bool withTime, const std::string &pickerFormat,
                     const std::string &textFormat);

    void EndEdit();
    bool IsCalendarDropped() const;
    // A regional picture as the picker shows it: runs of characters that
    // are not letters quoted as literal text.
    static QString QuotedPicture(const QString &picture);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

  private:
    CGridCellTimeCtrl *m_cell;
    CGridCtrl *m_grid;
    bool m_withTime;
    int m_row;
    int m_col;
    int m_lastKey = 1;
    std::string m_textFormat;
    bool m_ending = false;
    // Focus changes while the picker is being made end nothing.
    bool m_ready = false;
};

} // namespace zyl
