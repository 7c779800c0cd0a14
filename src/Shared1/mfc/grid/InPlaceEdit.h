#pragma once

#include "Shared1/mfc/grid/GridTypes.h"

#include <QLineEdit>
#include <string>

namespace zyl {

class CGridCtrl;

// The text editor that lies over a cell for one edit. The first key decides
// the start: the mouse or Return keep the text with the caret at its end,
// Backspace deletes its last character, navigation keys select it all, and
// any other character replaces it. Losing the focus ends the edit and hands
// the text and the last key to the grid; then the editor deletes itself.
class CInPlaceEdit : public QLineEdit {
    Q_OBJECT
  public:
    // Keys are Qt key codes; characters are their code points.
    CInPlaceEdit(CGridCtrl *grid, QRect rect, unsigned alignment, int ctrlId, int row, int col,
                 const std::string &text, int firstKey);

    // Types a key into the editor as a character.
    void SendChar(int key);
    // Hands the edit back to the grid once; the editor closes afterwards.
    void EndEdit();
    int GetLastKey() const { return m_lastKey; }

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

  private:
    void LeaveWithKey(int key);
    void WidenToText();

    CGridCtrl *m_grid;
    std::string m_initialText;
    int m_row;
    int m_col;
    int m_lastKey = 0;
    bool m_exitOnArrows;
    bool m_ending = false;
    // Focus changes while the editor is being made end nothing.
    bool m_ready = false;
    QRect m_rect;
};

} // namespace zyl
