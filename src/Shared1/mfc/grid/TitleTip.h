#pragma once

#include "Shared1/mfc/grid/GridTypes.h"

#include <QWidget>
#include <string>

namespace zyl {

// The pop-up that shows a cell's whole text when it does not fit the cell.
// It lies over the cell's text rectangle and hides as soon as the mouse
// leaves the hover rectangle, a key is pressed or a button clicked.
class CTitleTip : public QWidget {
    Q_OBJECT
  public:
    CTitleTip();

    // Made once; owned by the parent's window.
    void Create(QWidget *parent);
    // textRect and hoverRect are in the parent's co-ordinates; an empty
    // hoverRect takes the text rectangle. Null font takes the parent's.
    void Show(QRect textRect, const std::string &text, QRect hoverRect = {},
              const QFont *font = nullptr, GridColour textColour = GRID_CLR_DEFAULT,
              GridColour backColour = GRID_CLR_DEFAULT);
    void Hide();
    QString ShownText() const { return m_text; }
    // The hover rectangle in global co-ordinates.
    QRect HoverRect() const { return m_hover; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    QWidget *m_owner = nullptr;
    QRect m_hover;
    QString m_text;
    QColor m_textColour;
    QColor m_backColour;
};

} // namespace zyl
