#pragma once

#include "Shared1/mfc/controls/BuddyValue.h"
#include "Shared1/mfc/controls/ClippedTextTip.h"
#include "Shared1/mfc/controls/SmallFont.h"

#include <QLineEdit>
#include <cfloat>
#include <climits>
#include <string>

namespace zyl {

// A text box: Escape undoes the edit of the current focus visit, Enter
// commits by giving up the focus, the mouse over it is reported to the
// dialog and a text too long for it shows in a tip.
class CEditJUVL : public QLineEdit {
    Q_OBJECT
  public:
    explicit CEditJUVL(QWidget *parent = nullptr);

    virtual void ShowControl(bool show);
    virtual void SetValue(double value, int decimals);
    virtual void SetValue(int value);
    void SetSmallFont(bool on);

    // An empty real box stays empty instead of showing its value again.
    bool m_allowBlank = false;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    QString m_textAtFocus;
    bool m_hasFocus = false;

  private:
    mfc::ClippedTextTip *m_tip;
    mfc::SmallFontSwitch m_smallFont;
};

// A real-number box: only number characters get in, the text stays a
// well-formed number while typing, pasting and setting, the value is held in
// a range and clamped when the focus leaves.
class CEditJUVLFloat : public CEditJUVL, public mfc::BuddyLink {
    Q_OBJECT
  public:
    explicit CEditJUVLFloat(QWidget *parent = nullptr);

    void SetValue(double value, int decimals) override;
    void SetValue(int value) override;
    virtual void SetRange(double a, double b);
    virtual void SetRange(int a, int b);
    virtual void UpdateText();

    double GetValue() const;
    void SetPrecision(int decimals);
    void SetTrimmedPrecision(int decimals);
    int GetPrecision() const { return m_decimals; }

    void SetBuddy(int controlId) override;
    void TakeBuddyValue(const mfc::BuddyValue &value) override;

    // True when every character of the text is allowed and it passes the
    // number syntax check (signs first or after the exponent letter, one
    // point before any exponent, one exponent letter).
    bool IsAcceptableText(const QString &text) const;

  protected:
    explicit CEditJUVLFloat(const char *allowed, QWidget *parent);
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Reads the text into the value, clamped; an unreadable text changes nothing.
    virtual void CommitText();
    virtual mfc::BuddyValue OwnValue() const;
    void PushToBuddy();
    void SetTextChecked(const QString &text);

  private:
    void OnTextChanged(const QString &text);

    std::string m_allowed;
    int m_decimals = -1;
    int m_trimmedDecimals = -1;
    double m_value = 0;
    double m_minimum = -DBL_MAX;
    double m_maximum = DBL_MAX;
    int m_buddy = 0;
    QString m_acceptedText;
};

// The same for integers: no point.
class CEditJUVLInt : public CEditJUVLFloat {
    Q_OBJECT
  public:
    explicit CEditJUVLInt(QWidget *parent = nullptr);

    void SetValue(double value, int decimals) override;
    void SetValue(int value) override;
    void SetRange(double a, double b) override;
    void SetRange(int a, int b) override;
    void UpdateText() override;
    void TakeBuddyValue(const mfc::BuddyValue &value) override;

    int GetValue() const;

  protected:
    void CommitText() override;
    mfc::BuddyValue OwnValue() const override;

  private:
    int m_value = 0;
    int m_minimum = INT_MIN;
    int m_maximum = INT_MAX;
};

} // namespace zyl
