#include "Shared1/mfc/controls/CanvasHooks.h"

#include "Shared1/mfc/controls/MessageIds.h"

namespace zyl {

CanvasMouseEvent MakeCanvasMouseEvent(unsigned keyFlags) {
    CanvasMouseEvent event;
    event.alt = (keyFlags & mfc::MK_ALT) ? 1 : 0;
    event.shift = (keyFlags & mfc::MK_SHIFT) ? 1 : 0;
    event.control = (keyFlags & mfc::MK_CONTROL) ? 1 : 0;
    event.button = (keyFlags & mfc::MK_LBUTTON)   ? 1
                   : (keyFlags & mfc::MK_MBUTTON) ? 2
                   : (keyFlags & mfc::MK_RBUTTON) ? 3
                                                  : 0;
    return event;
}

void DecodeMouseFlags(MouseKeyState &state, unsigned keyFlags) {
    state = MakeCanvasMouseEvent(keyFlags);
}

void CanvasHooks::OnCanvasDraw(int, int, int) {}
void CanvasHooks::OnCanvasButtonDown(int, int, int, CanvasMouseEvent *) {}
void CanvasHooks::OnCanvasButtonUp(int, int, int, CanvasMouseEvent *) {}
void CanvasHooks::OnCanvasDrag(int, int, int, CanvasMouseEvent *) {}
void CanvasHooks::OnCanvasMove(int, int, int, CanvasMouseEvent *) {}
void CanvasHooks::OnCanvasKeyDown(int, unsigned, unsigned, unsigned) {}
void CanvasHooks::OnCanvasKeyUp(int, unsigned, unsigned, unsigned) {}
void CanvasHooks::OnCanvasChar(int, unsigned, unsigned, unsigned) {}

void CanvasHooks::OnCanvasMouseMessage(int message, int controlId, unsigned keyFlags,
                                       QPoint point) {
    CanvasMouseEvent event = MakeCanvasMouseEvent(keyFlags);
    if (message == mfc::MSG_CANVAS_MOUSE_MOVE) {
        if (event.button != 0)
            OnCanvasDrag(controlId, point.x(), point.y(), &event);
        else
            OnCanvasMove(controlId, point.x(), point.y(), &event);
        return;
    }
    const int offset = message - mfc::MSG_CANVAS_LEFT_DOUBLE;
    if (offset < 0 || offset > mfc::MSG_CANVAS_RIGHT_UP - mfc::MSG_CANVAS_LEFT_DOUBLE)
        return;
    // Three messages per button: double click, down, up.
    event.button = offset / 3 + 1;
    event.doubleClick = offset % 3 == 0 ? 1 : 0;
    if (offset % 3 == 2)
        OnCanvasButtonUp(controlId, point.x(), point.y(), &event);
    else
        OnCanvasButtonDown(controlId, point.x(), point.y(), &event);
}

void CanvasHooks::OnCanvasKeyMessage(int message, int controlId, unsigned key, unsigned repeat,
                                     unsigned flags) {
    if (message == mfc::MSG_CANVAS_KEY_DOWN)
        OnCanvasKeyDown(controlId, key, repeat, flags);
    else if (message == mfc::MSG_CANVAS_KEY_UP)
        OnCanvasKeyUp(controlId, key, repeat, flags);
    else if (message == mfc::MSG_CANVAS_CHAR)
        OnCanvasChar(controlId, key, repeat, flags);
}

} // namespace zyl
