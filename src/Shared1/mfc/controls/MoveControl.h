#pragma once

class QWidget;

namespace zyl::mfc {

// Moves a child's left and top edges by (dx, dy) and its right and bottom
// edges by (dx + dw, dy + dh); nothing when either window is missing.
void MoveControlBy(QWidget *parent, QWidget *control, int dx, int dy, int dw, int dh);
// The same for the child with that id; nothing when there is none.
void MoveDlgItemBy(QWidget *parent, int controlId, int dx, int dy, int dw, int dh);

// The default beep of rejected input.
void Beep();

} // namespace zyl::mfc
