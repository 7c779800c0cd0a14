#pragma once

class QWidget;

namespace zyl::qt {

// The application's main window, set by the main frame; null before it
// exists and after it closed.
QWidget *GetMainWindow();
void SetMainWindow(QWidget *window);

} // namespace zyl::qt
