#include "Shared1/qt/AppMainWindow.h"

#include <QPointer>
#include <QWidget>

namespace zyl::qt {

namespace {
QPointer<QWidget> &Slot() {
    static QPointer<QWidget> window;
    return window;
}
} // namespace

QWidget *GetMainWindow() { return Slot().data(); }
void SetMainWindow(QWidget *window) { Slot() = window; }

} // namespace zyl::qt
