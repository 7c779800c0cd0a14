#pragma once

#include <QWidget>
#include <string>

namespace zyl::mfc {

// A control's dialog id; controls are looked up by it like dialog items.
void SetDlgCtrlID(QWidget *control, int id);
// 0 when the control has none.
int GetDlgCtrlID(const QWidget *control);
// The child of the dialog with that id, null when it has none.
QWidget *GetDlgItem(const QWidget *dialog, int id);

// A control's text as bytes: the text of edits, labels, buttons, combo
// boxes and text views, the title of group boxes and windows.
std::string GetWindowText(const QWidget *control);
void SetWindowText(QWidget *control, const std::string &text);

// What receives the mouse-over reports of framework controls (the dialog
// base turns them into status-bar help).
class ControlHoverSink {
  public:
    virtual ~ControlHoverSink() = default;
    virtual void OnControlHover(int controlId) = 0;
};

// Reports the mouse over a control to the nearest window that listens.
void NotifyControlHover(QWidget *control);

} // namespace zyl::mfc
