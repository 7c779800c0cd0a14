#pragma once

#include <QPushButton>
#include <QRadioButton>

namespace zyl {

// A push button that reports the mouse over it to its dialog.
class CButtonJUVL : public QPushButton {
    Q_OBJECT
  public:
    explicit CButtonJUVL(const QString &text = {}, QWidget *parent = nullptr);
    virtual void ShowControl(bool show);

  protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

// A radio button that reports the mouse over it to its dialog.
class CRadioButtonJUVL : public QRadioButton {
    Q_OBJECT
  public:
    explicit CRadioButtonJUVL(const QString &text = {}, QWidget *parent = nullptr);
    virtual void ShowControl(bool show);

  protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace zyl
