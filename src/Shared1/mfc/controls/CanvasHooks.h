#pragma once

#include <QPoint>

namespace zyl {

// A mouse report of a canvas control: modifier keys, double click, and the
// button (0 none, 1 left, 2 middle, 3 right).
struct CanvasMouseEvent {
    int alt = 0;
    int shift = 0;
    int control = 0;
    int doubleClick = 0;
    int button = 0;
};

// The name the dialog bases and the graphics window know the record by.
using MouseKeyState = CanvasMouseEvent;

// The modifiers and the first held button (left, middle, right) of key flags.
CanvasMouseEvent MakeCanvasMouseEvent(unsigned keyFlags);
// Fills every field of the record from key flags (no double click).
void DecodeMouseFlags(MouseKeyState &state, unsigned keyFlags);

// What holds OpenGL canvas controls (a dialog, a page, a dialog bar): the
// canvas's paint requests, mouse buttons, moves and keys arrive as hooks.
class CanvasHooks {
  public:
    virtual ~CanvasHooks() = default;

    virtual void OnCanvasDraw(int controlId, int width, int height);
    virtual void OnCanvasButtonDown(int controlId, int x, int y, CanvasMouseEvent *event);
    virtual void OnCanvasButtonUp(int controlId, int x, int y, CanvasMouseEvent *event);
    virtual void OnCanvasDrag(int controlId, int x, int y, CanvasMouseEvent *event);
    virtual void OnCanvasMove(int controlId, int x, int y, CanvasMouseEvent *event);
    virtual void OnCanvasKeyDown(int controlId, unsigned key, unsigned repeat, unsigned flags);
    virtual void OnCanvasKeyUp(int controlId, unsigned key, unsigned repeat, unsigned flags);
    virtual void OnCanvasChar(int controlId, unsigned key, unsigned repeat, unsigned flags);

    // What a canvas control reports (messages 1037 to 1049 and 1057) becomes
    // the call of its hook.
    void OnCanvasMouseMessage(int message, int controlId, unsigned keyFlags, QPoint point);
    void OnCanvasKeyMessage(int message, int controlId, unsigned key, unsigned repeat,
                            unsigned flags);
};

} // namespace zyl
