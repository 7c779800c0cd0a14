#pragma once

#include <QPushButton>

namespace zyl {

class CGridCtrl;

// The push button or check box a typed cell lays over itself for one click.
// It takes the mouse while pressed; a release on it clicks it, and then the
// grid gets the release to end its own mouse handling. It closes itself as
// soon as the click is over.
class CInPlaceButton : public QPushButton {
    Q_OBJECT
  public:
    static constexpr int BUTTON_ID = 2001;

    // A checkable button is the check box of a check-box cell.
    CInPlaceButton(CGridCtrl *grid, QRect rect, const QString &caption, int row, int col,
                   bool checkable, bool checked);

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    void OnClicked();

    CGridCtrl *m_grid;
    int m_row;
    int m_col;
};

} // namespace zyl
