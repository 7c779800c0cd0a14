#pragma once

#include "Shared1/mfc/controls/BuddyValue.h"

#include <QWidget>

class QToolButton;

namespace zyl {

// Up and down arrows stepping a position inside a range. With a buddy (a
// numeric edit or any control of the dialog) each step sets the buddy's
// integer and a change of the buddy moves the position. Reports the mouse
// over it to its dialog and the end of a step when the button is released.
class CSpinButtonCtrlJUVL : public QWidget, public mfc::BuddyLink {
    Q_OBJECT
  public:
    explicit CSpinButtonCtrlJUVL(QWidget *parent = nullptr);

    // The up arrow moves from lower toward upper, whichever is larger.
    void SetRange(int lower, int upper);
    void GetRange(int &lower, int &upper) const;
    // Clamped to the range; the buddy follows.
    void SetPos(int position);
    int GetPos() const { return m_position; }

    void SetBuddy(int controlId) override;
    void TakeBuddyValue(const mfc::BuddyValue &value) override;

  Q_SIGNALS:
    // An arrow is about to move the position by the step (+1 toward the
    // upper end of the range, -1 toward the lower).
    void PositionChanging(int step);
    // The left mouse button was released over the control.
    void StepEnded();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Step(int direction);
    void PushToBuddy();

    QToolButton *m_up;
    QToolButton *m_down;
    int m_lower = 100;
    int m_upper = 0;
    int m_position = 0;
    int m_buddy = 0;
};

} // namespace zyl
