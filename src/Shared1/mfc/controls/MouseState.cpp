#include "Shared1/mfc/controls/MouseState.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace zyl::mfc {

bool IsMouseButtonDown(int button, bool pump) {
    if (pump)
        QCoreApplication::processEvents();
    const Qt::MouseButton which = button == 2   ? Qt::MiddleButton
                                  : button == 3 ? Qt::RightButton
                                                : Qt::LeftButton;
    return (QGuiApplication::mouseButtons() & which) != 0;
}

} // namespace zyl::mfc
