#pragma once

#include <QSizeGrip>

namespace zyl {

// The size grip of resizable dialogs; a double click on it does nothing.
class CScrollBarDrag : public QSizeGrip {
    Q_OBJECT
  public:
    explicit CScrollBarDrag(QWidget *parent);

  protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace zyl
