#pragma once

#include "Shared1/mfc/controls/BuddyValue.h"

#include <QSlider>

namespace zyl {

// A horizontal slider that can be linked to a buddy control of its dialog
// (normally a number box): moving the thumb puts the position into the
// buddy, and a value from the buddy moves the thumb without being sent back.
class CSliderCtrlJUVL : public QSlider, public mfc::BuddyLink {
    Q_OBJECT
  public:
    explicit CSliderCtrlJUVL(QWidget *parent = nullptr);

    void SetBuddy(int controlId) override;
    // An integer, a real (truncated) or a text read as an integer.
    void TakeBuddyValue(const mfc::BuddyValue &value) override;

  protected:
    // The value handed to the buddy: the thumb's position.
    virtual mfc::BuddyValue OwnValue() const;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    void PushToBuddy();

    int m_buddy = 0;
};

// The same in real numbers with a fixed number of decimal digits: the
// thumb's position is the value times 10 to the digits. While the thumb is
// dragged a tip beside it shows the value.
class CSliderCtrlJUVLFloat : public CSliderCtrlJUVL {
    Q_OBJECT
  public:
    explicit CSliderCtrlJUVLFloat(QWidget *parent = nullptr);

    void SetRange(double a, double b);
    double GetPos() const;
    void SetPos(double value);
    // Answers the previous page size.
    double SetPageSize(double size);
    void SetTicFreq(double frequency);
    // Keeps the range, value, line and page sizes in the new digits.
    void SetDigits(int digits);
    int GetDigits() const { return m_digits; }
    // The value as the tip shows it.
    QString TipText() const;

    // An integer or a real (first taking the sender's digits when it gives
    // them) or a text read as a real.
    void TakeBuddyValue(const mfc::BuddyValue &value) override;

  protected:
    mfc::BuddyValue OwnValue() const override;

  private:
    int ToPosition(double value) const;
    double ToValue(int position) const;
    void ShowValueTip();

    int m_digits = 0;
    double m_minimum = 1.0;
    double m_maximum = 10.0;
    double m_value = 1.0;
};

} // namespace zyl
