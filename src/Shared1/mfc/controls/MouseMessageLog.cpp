#include "Shared1/mfc/controls/MouseMessageLog.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

// Message numbers of press, release and double click for a button, and the
// X button's number for the high word.
struct ButtonMessages {
    unsigned press, release, doubleClick;
    unsigned xButton;
};

std::optional<ButtonMessages> MessagesOfButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return ButtonMessages{513, 514, 515, 0};
    case Qt::RightButton:
        return ButtonMessages{516, 517, 518, 0};
    case Qt::MiddleButton:
        return ButtonMessages{519, 520, 521, 0};
    case Qt::XButton1:
        return ButtonMessages{523, 524, 525, 1};
    case Qt::XButton2:
        return ButtonMessages{523, 524, 525, 2};
    default:
        return std::nullopt;
    }
}

std::uint64_t KeyBits(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    std::uint64_t bits = 0;
    bits |= buttons & Qt::LeftButton ? 0x01 : 0;
    bits |= buttons & Qt::RightButton ? 0x02 : 0;
    bits |= modifiers & Qt::ShiftModifier ? 0x04 : 0;
    bits |= modifiers & Qt::ControlModifier ? 0x08 : 0;
    bits |= buttons & Qt::MiddleButton ? 0x10 : 0;
    bits |= buttons & Qt::XButton1 ? 0x20 : 0;
    bits |= buttons & Qt::XButton2 ? 0x40 : 0;
    return bits;
}

std::int64_t PointParameter(QPointF point) {
    const auto x = static_cast<std::uint16_t>(static_cast<std::int16_t>(point.x()));
    const auto y = static_cast<std::uint16_t>(static_cast<std::int16_t>(point.y()));
    return static_cast<std::int64_t>((static_cast<std::uint32_t>(y) << 16) | x);
}

} // namespace

std::optional<zyl::logging::WindowMessage> MouseWindowMessage(const QEvent &event,
                                                              const QObject &target) {
    zyl::logging::WindowMessage message;
    if (const auto *widget = qobject_cast<const QWidget *>(&target)) {
        message.windowTitle = widget->windowTitle().toStdString();
        message.window =
            static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(widget) & 0xFFFFFFFF);
    }
    if (event.type() == QEvent::Wheel) {
        const auto &wheel = static_cast<const QWheelEvent &>(event);
        const auto delta =
            static_cast<std::uint16_t>(static_cast<std::int16_t>(wheel.angleDelta().y()));
        message.message = 522;
        message.wParam =
            (static_cast<std::uint64_t>(delta) << 16) | KeyBits(wheel.buttons(), wheel.modifiers());
        message.lParam = PointParameter(wheel.position());
        return message;
    }
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return std::nullopt;
    const auto &mouse = static_cast<const QMouseEvent &>(event);
    const std::optional<ButtonMessages> messages = MessagesOfButton(mouse.button());
    if (!messages)
        return std::nullopt;
    message.message = type == QEvent::MouseButtonPress     ? messages->press
                      : type == QEvent::MouseButtonRelease ? messages->release
                                                           : messages->doubleClick;
    message.wParam = (static_cast<std::uint64_t>(messages->xButton) << 16) |
                     KeyBits(mouse.buttons(), mouse.modifiers());
    message.lParam = PointParameter(mouse.position());
    return message;
}
