#pragma once

#include <QComboBox>
#include <string>
#include <vector>

namespace zyl {

class CGridCtrl;

// The combo box that lies over a cell for one edit: a drop-down list of
// the options, or an editable combo. Enter, Tab and Ctrl with a page or
// arrow key end the edit; Escape ends it with the text it began with;
// picking an item from a pure list ends it at once. The text and the last
// key go back to the grid, then the list deletes itself.
class CInPlaceList : public QComboBox {
    Q_OBJECT
  public:
    // Keys are Qt key codes; characters are their code points.
    CInPlaceList(CGridCtrl *grid, QRect rect, bool listOnly, int ctrlId, int row, int col,
                 const std::vector<std::string> &options, const std::string &text, int firstKey);

    void EndEdit();
    // The width of the dropped list: the widest option, a scroll bar and a
    // digit, at most 200 pixels.
    int DropDownWidth() const;
    void showPopup() override;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // True when the key ended the edit.
    bool HandleKey(QKeyEvent *event);
    void LeaveWithKey(int key);

    CGridCtrl *m_grid;
    std::string m_initialText;
    int m_row;
    int m_col;
    int m_lastKey = 0;
    bool m_ending = false;
    // Focus changes while the list is being made end nothing.
    bool m_ready = false;
};

} // namespace zyl
