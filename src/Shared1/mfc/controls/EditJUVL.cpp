#include "Shared1/mfc/controls/EditJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/num_util/NumberToString.h"
#include "Shared1/qt/TextConversion.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zyl {

namespace {

// Typing and pasting: the text the edit would have must stay acceptable.
class NumberTextValidator : public QValidator {
  public:
    explicit NumberTextValidator(const CEditJUVLFloat *edit) : QValidator(nullptr), m_edit(edit) {}
    State validate(QString &input, int &) const override {
        return m_edit->IsAcceptableText(input) ? Acceptable : Invalid;
    }

  private:
    const CEditJUVLFloat *m_edit;
};

bool ReadReal(const QString &text, double &value) {
    return std::sscanf(text.toStdString().c_str(), "%lf", &value) == 1;
}

bool ReadInt(const QString &text, int &value) {
    return std::sscanf(text.toStdString().c_str(), "%d", &value) == 1;
}

int TruncateToInt(double value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(
        std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

} // namespace

CEditJUVL::CEditJUVL(QWidget *parent)
    : QLineEdit(parent),
      m_tip(new mfc::ClippedTextTip(this, [this] { return qt::FromQString(text()); })) {
    setMouseTracking(true);
}

void CEditJUVL::ShowControl(bool show) { setVisible(show); }

void CEditJUVL::SetValue(double value, int decimals) {
    setText(qt::ToQString(NumberToStdString(value, decimals, 15, 0)));
}

void CEditJUVL::SetValue(int value) { setText(qt::ToQString(IntToStdString(value, 0, 15, 0))); }

void CEditJUVL::SetSmallFont(bool on) { m_smallFont.Set(*this, on); }

void CEditJUVL::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // The first Escape undoes the edit; an unchanged box lets the dialog cancel.
        if (text() != m_textAtFocus)
            setText(m_textAtFocus);
        else
            event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Giving up the focus commits the value; the default button still works.
        clearFocus();
        event->ignore();
        return;
    default:
        QLineEdit::keyPressEvent(event);
        event->accept();
    }
}

void CEditJUVL::focusInEvent(QFocusEvent *event) {
    m_textAtFocus = text();
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
    m_hasFocus = true;
}

void CEditJUVL::focusOutEvent(QFocusEvent *event) {
    m_hasFocus = false;
    QLineEdit::focusOutEvent(event);
}

void CEditJUVL::mouseMoveEvent(QMouseEvent *event) {
    mfc::NotifyControlHover(this);
    m_tip->OnMouseMove(event->position().toPoint());
    QLineEdit::mouseMoveEvent(event);
    // The move belongs to the control, not to the dialog around it.
    event->accept();
}

CEditJUVLFloat::CEditJUVLFloat(QWidget *parent) : CEditJUVLFloat("1234567890-+eE.", parent) {}

CEditJUVLFloat::CEditJUVLFloat(const char *allowed, QWidget *parent)
    : CEditJUVL(parent), m_allowed(allowed) {
    auto *numberValidator = new NumberTextValidator(this);
    numberValidator->setParent(this);
    setValidator(numberValidator);
    connect(this, &QLineEdit::textChanged, this, &CEditJUVLFloat::OnTextChanged);
}

bool CEditJUVLFloat::IsAcceptableText(const QString &text) const {
    int exponent = -1;
    bool point = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() > 127 ||
            m_allowed.find(static_cast<char>(c.unicode())) == std::string::npos)
            return false;
        if (c == '+' || c == '-') {
            if (i != 0 && i != exponent + 1)
                return false;
        } else if (c == '.') {
            if (point || exponent >= 0)
                return false;
            point = true;
        } else if (c == 'e' || c == 'E') {
            if (exponent >= 0)
                return false;
            exponent = i;
        }
    }
    return true;
}

void CEditJUVLFloat::OnTextChanged(const QString &text) {
    if (!IsAcceptableText(text)) {
        const QSignalBlocker blocker(this);
        setText(m_acceptedText);
        return;
    }
    m_acceptedText = text;
    PushToBuddy();
}

void CEditJUVLFloat::SetTextChecked(const QString &text) {
    if (text != this->text())
        setText(text);
}

double CEditJUVLFloat::GetValue() const {
    if (!m_hasFocus)
        return m_value;
    double value = 0;
    if (!ReadReal(text(), value))
        return 0;
    return std::clamp(value, m_minimum, m_maximum);
}

void CEditJUVLFloat::SetValue(double value, int decimals) {
    m_value = std::isnan(value) ? value : std::clamp(value, m_minimum, m_maximum);
    if (decimals >= 0)
        m_decimals = decimals;
    UpdateText();
}

void CEditJUVLFloat::SetValue(int value) { SetValue(static_cast<double>(value), m_decimals); }

void CEditJUVLFloat::SetRange(double a, double b) {
    m_minimum = std::min(a, b);
    m_maximum = std::max(a, b);
    if (m_value < m_minimum) {
        m_value = m_minimum;
        UpdateText();
    } else if (m_value > m_maximum) {
        m_value = m_maximum;
        UpdateText();
    }
}

void CEditJUVLFloat::SetRange(int a, int b) {
    SetRange(static_cast<double>(a), static_cast<double>(b));
}

void CEditJUVLFloat::UpdateText() {
    if (m_allowBlank && text().isEmpty())
        return;
    if (m_trimmedDecimals >= 0) {
        const std::string shown =
            NumberToStdString(m_value, m_trimmedDecimals, 15, NUM_MAX_DECIMALS);
        ReadReal(QString::fromStdString(shown), m_value);
        SetTextChecked(qt::ToQString(shown));
    } else {
        SetTextChecked(qt::ToQString(NumberToStdString(m_value, m_decimals, 15, 0)));
    }
}

void CEditJUVLFloat::SetPrecision(int decimals) {
    m_decimals = decimals;
    UpdateText();
}

void CEditJUVLFloat::SetTrimmedPrecision(int decimals) {
    m_trimmedDecimals = decimals;
    UpdateText();
}

void CEditJUVLFloat::focusInEvent(QFocusEvent *event) {
    CEditJUVL::focusInEvent(event);
    UpdateText();
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
    m_textAtFocus = text();
}

void CEditJUVLFloat::focusOutEvent(QFocusEvent *event) {
    if (text() != m_textAtFocus)
        CommitText();
    CEditJUVL::focusOutEvent(event);
    UpdateText();
}

void CEditJUVLFloat::CommitText() {
    double value = 0;
    if (ReadReal(text(), value))
        m_value = std::clamp(value, m_minimum, m_maximum);
}

mfc::BuddyValue CEditJUVLFloat::OwnValue() const {
    mfc::BuddyValue value;
    value.kind = mfc::BuddyValue::Real;
    value.real = GetValue();
    value.decimals = m_decimals;
    return value;
}

void CEditJUVLFloat::SetBuddy(int controlId) {
    m_buddy = controlId;
    PushToBuddy();
}

void CEditJUVLFloat::PushToBuddy() { mfc::PushValueToBuddy(this, m_buddy, OwnValue()); }

void CEditJUVLFloat::TakeBuddyValue(const mfc::BuddyValue &value) {
    const int buddy = m_buddy;
    m_buddy = 0;
    switch (value.kind) {
    case mfc::BuddyValue::Integer:
        SetValue(value.integer);
        break;
    case mfc::BuddyValue::Real:
        SetValue(value.real, value.decimals);
        break;
    case mfc::BuddyValue::Text:
        SetValue(std::atof(value.text.c_str()), -1);
        break;
    }
    m_buddy = buddy;
}

CEditJUVLInt::CEditJUVLInt(QWidget *parent) : CEditJUVLFloat("1234567890+-eE", parent) {}

int CEditJUVLInt::GetValue() const {
    if (!m_hasFocus)
        return m_value;
    int value = 0;
    if (!ReadInt(text(), value))
        return m_value;
    return std::clamp(value, m_minimum, m_maximum);
}

void CEditJUVLInt::SetValue(int value) {
    m_value = std::clamp(value, m_minimum, m_maximum);
    UpdateText();
}

void CEditJUVLInt::SetValue(double value, int) { SetValue(TruncateToInt(value)); }

void CEditJUVLInt::SetRange(int a, int b) {
    m_minimum = std::min(a, b);
    m_maximum = std::max(a, b);
    if (m_value < m_minimum) {
        m_value = m_minimum;
        UpdateText();
    } else if (m_value > m_maximum) {
        m_value = m_maximum;
        UpdateText();
    }
}

void CEditJUVLInt::SetRange(double a, double b) { SetRange(TruncateToInt(a), TruncateToInt(b)); }

void CEditJUVLInt::UpdateText() {
    SetTextChecked(qt::ToQString(IntToStdString(m_value, 0, 15, 0)));
}

void CEditJUVLInt::CommitText() {
    int value = 0;
    if (ReadInt(text(), value))
        m_value = std::clamp(value, m_minimum, m_maximum);
}

mfc::BuddyValue CEditJUVLInt::OwnValue() const {
    mfc::BuddyValue value;
    value.kind = mfc::BuddyValue::Integer;
    value.integer = GetValue();
    value.decimals = 0;
    return value;
}

void CEditJUVLInt::TakeBuddyValue(const mfc::BuddyValue &value) {
    switch (value.kind) {
    case mfc::BuddyValue::Integer:
    case mfc::BuddyValue::Real:
        CEditJUVLFloat::TakeBuddyValue(value);
        break;
    case mfc::BuddyValue::Text: {
        mfc::BuddyValue asInteger;
        asInteger.integer = std::atoi(value.text.c_str());
        CEditJUVLFloat::TakeBuddyValue(asInteger);
        break;
    }
    }
}

} // namespace zyl
