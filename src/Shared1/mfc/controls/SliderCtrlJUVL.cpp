#include "Shared1/mfc/controls/SliderCtrlJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace zyl {

CSliderCtrlJUVL::CSliderCtrlJUVL(QWidget *parent) : QSlider(Qt::Horizontal, parent) {
    setMouseTracking(true);
    // The user's moves only: they are reported before the value changes, with
    // the thumb already at its new position.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] { PushToBuddy(); });
}

void CSliderCtrlJUVL::SetBuddy(int controlId) {
    m_buddy = controlId;
    PushToBuddy();
}

void CSliderCtrlJUVL::TakeBuddyValue(const mfc::BuddyValue &value) {
    switch (value.kind) {
    case mfc::BuddyValue::Integer:
        setValue(value.integer);
        break;
    case mfc::BuddyValue::Real:
        setValue(static_cast<int>(std::clamp<double>(value.real, INT_MIN, INT_MAX)));
        break;
    case mfc::BuddyValue::Text:
        setValue(std::atoi(value.text.c_str()));
        break;
    }
}

mfc::BuddyValue CSliderCtrlJUVL::OwnValue() const {
    mfc::BuddyValue value;
    value.integer = sliderPosition();
    return value;
}

void CSliderCtrlJUVL::PushToBuddy() { mfc::PushValueToBuddy(this, m_buddy, OwnValue()); }

void CSliderCtrlJUVL::mouseMoveEvent(QMouseEvent *event) {
    mfc::NotifyControlHover(this);
    QSlider::mouseMoveEvent(event);
}

CSliderCtrlJUVLFloat::CSliderCtrlJUVLFloat(QWidget *parent) : CSliderCtrlJUVL(parent) {
    connect(this, &QAbstractSlider::sliderMoved, this, [this] { ShowValueTip(); });
    connect(this, &QAbstractSlider::sliderReleased, this, [] { QToolTip::hideText(); });
}

int CSliderCtrlJUVLFloat::ToPosition(double value) const {
    // Truncated toward zero, but a value such as 0.29 that the binary
    // fraction leaves a hair below 29 hundredths still counts as 29.
    const double scaled = value * std::pow(10.0, m_digits);
    const double nudged = scaled + std::copysign(1e-9 * std::max(1.0, std::fabs(scaled)), scaled);
    return static_cast<int>(std::clamp<double>(std::trunc(nudged), INT_MIN, INT_MAX));
}

double CSliderCtrlJUVLFloat::ToValue(int position) const {
    return position / std::pow(10.0, m_digits);
}

void CSliderCtrlJUVLFloat::SetRange(double a, double b) {
    m_minimum = std::min(a, b);
    m_maximum = std::max(a, b);
    QSlider::setRange(ToPosition(m_minimum), ToPosition(m_maximum));
}

double CSliderCtrlJUVLFloat::GetPos() const { return ToValue(value()); }

void CSliderCtrlJUVLFloat::SetPos(double value) {
    m_value = value;
    setValue(ToPosition(value));
}

double CSliderCtrlJUVLFloat::SetPageSize(double size) {
    const double previous = ToValue(pageStep());
    setPageStep(ToPosition(size));
    return previous;
}

void CSliderCtrlJUVLFloat::SetTicFreq(double frequency) { setTickInterval(ToPosition(frequency)); }

void CSliderCtrlJUVLFloat::SetDigits(int digits) {
    const double line = ToValue(singleStep());
    const double page = ToValue(pageStep());
    const double ticks = ToValue(tickInterval());
    m_digits = digits;
    QSlider::setRange(ToPosition(m_minimum), ToPosition(m_maximum));
    setSingleStep(ToPosition(line));
    setPageStep(ToPosition(page));
    setTickInterval(ToPosition(ticks));
    setValue(ToPosition(m_value));
}

QString CSliderCtrlJUVLFloat::TipText() const {
    return QString::number(ToValue(sliderPosition()), 'f', std::max(0, m_digits));
}

void CSliderCtrlJUVLFloat::ShowValueTip() {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QToolTip::showText(mapToGlobal(QPoint(thumb.right() + 2, thumb.top())), TipText(), this);
}

void CSliderCtrlJUVLFloat::TakeBuddyValue(const mfc::BuddyValue &value) {
    switch (value.kind) {
    case mfc::BuddyValue::Integer:
        SetPos(value.integer);
        break;
    case mfc::BuddyValue::Real:
        if (value.decimals != -1 && value.decimals != m_digits)
            SetDigits(value.decimals);
        SetPos(value.real);
        break;
    case mfc::BuddyValue::Text:
        SetPos(std::atof(value.text.c_str()));
        break;
    }
    update();
}

mfc::BuddyValue CSliderCtrlJUVLFloat::OwnValue() const {
    mfc::BuddyValue value;
    value.kind = mfc::BuddyValue::Real;
    value.real = ToValue(sliderPosition());
    value.decimals = m_digits;
    return value;
}

} // namespace zyl
