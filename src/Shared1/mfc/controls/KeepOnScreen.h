#pragma once

#include <QRect>

class QWidget;

namespace zyl::mfc {

// The rectangle moved (not resized) into the work area of the monitor nearest
// to it: left when its right edge is outside, then right, then up, then down.
QRect KeepRectOnScreen(const QRect &frame);

// Moves a window so that its frame lies on its monitor's work area.
void KeepOnScreen(QWidget *window);

} // namespace zyl::mfc
