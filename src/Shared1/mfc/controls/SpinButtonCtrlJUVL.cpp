#include "Shared1/mfc/controls/SpinButtonCtrlJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"

#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zyl {

namespace {
QToolButton *MakeArrow(Qt::ArrowType arrow, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMouseTracking(true);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}
} // namespace

CSpinButtonCtrlJUVL::CSpinButtonCtrlJUVL(QWidget *parent)
    : QWidget(parent), m_up(MakeArrow(Qt::UpArrow, this)), m_down(MakeArrow(Qt::DownArrow, this)) {
    setMouseTracking(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    for (QToolButton *button : {m_up, m_down})
        button->installEventFilter(this);
    connect(m_up, &QToolButton::pressed, this, [this] { Step(1); });
    connect(m_down, &QToolButton::pressed, this, [this] { Step(-1); });
}

void CSpinButtonCtrlJUVL::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
    SetPos(m_position);
}

void CSpinButtonCtrlJUVL::GetRange(int &lower, int &upper) const {
    lower = m_lower;
    upper = m_upper;
}

void CSpinButtonCtrlJUVL::SetPos(int position) {
    m_position = std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    PushToBuddy();
}

void CSpinButtonCtrlJUVL::Step(int direction) {
    Q_EMIT PositionChanging(direction);
    const int toward = m_upper >= m_lower ? direction : -direction;
    SetPos(static_cast<int>(std::clamp<long long>(static_cast<long long>(m_position) + toward,
                                                  std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max())));
}

void CSpinButtonCtrlJUVL::SetBuddy(int controlId) {
    m_buddy = controlId;
    PushToBuddy();
}

void CSpinButtonCtrlJUVL::PushToBuddy() {
    if (!parentWidget() || m_buddy <= 0)
        return;
    QWidget *dialog = window();
    QWidget *buddy = mfc::GetDlgItem(dialog, m_buddy);
    if (auto *link = dynamic_cast<mfc::BuddyLink *>(buddy)) {
        mfc::BuddyValue value;
        value.integer = m_position;
        link->TakeBuddyValue(value);
    } else {
        SetDlgItemIntValue(dialog, m_buddy, m_position);
    }
}

void CSpinButtonCtrlJUVL::TakeBuddyValue(const mfc::BuddyValue &value) {
    const int buddy = m_buddy;
    m_buddy = 0;
    switch (value.kind) {
    case mfc::BuddyValue::Integer:
        SetPos(value.integer);
        break;
    case mfc::BuddyValue::Real:
        if (!std::isnan(value.real))
            SetPos(static_cast<int>(std::clamp(value.real, double(std::numeric_limits<int>::min()),
                                               double(std::numeric_limits<int>::max()))));
        break;
    case mfc::BuddyValue::Text:
        SetPos(std::atoi(value.text.c_str()));
        break;
    }
    m_buddy = buddy;
}

bool CSpinButtonCtrlJUVL::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseMove) {
        mfc::NotifyControlHover(this);
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The arrows step on press (and on each repeat), so the position is
        // final here.
        Q_EMIT StepEnded();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zyl
