#pragma once

#include "Shared1/logging/LogMessage.h"

#include <optional>

class QEvent;
class QObject;

// The window message a Qt mouse-button or wheel event stands for, as the
// application log writes it; none for other events.
std::optional<zyl::logging::WindowMessage> MouseWindowMessage(const QEvent &event,
                                                              const QObject &target);
