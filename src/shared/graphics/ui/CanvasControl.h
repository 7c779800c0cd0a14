#pragma once

#include "shared/graphics/ui/GlCanvasWidget.h"

#include <QCursor>

#include <cstdint>

namespace zyl {
class CanvasHooks;
}

namespace zyl::opengl {

// A canvas child window that runs the paint cycle around its own drawing:
// its device and view are made current, the background cleared, the content
// drawn, a veil of the background laid over it while the window is
// disabled, and the frame presented; the device and view that were current
// before are current again afterwards. Without a context it still asks for
// the content, which then draws nothing.
class Control : public GlCanvasWidget {
    Q_OBJECT
  public:
    explicit Control(QWidget *parent = nullptr);

    // The previous colour; the window is repainted.
    std::uint32_t SetBackgroundColor(std::uint32_t colour);
    // The border around the picture, a combination of raised and sunken
    // outer and inner rings (9, the default, is a bump); −1 draws none.
    // Returns the previous style.
    int SetEdgeStyle(int style);
    // The cursor over the canvas; returns the previous one.
    QCursor SetControlCursor(const QCursor &cursor);
    // Makes the canvas's device and view current, for drawing into it from
    // outside the paint cycle.
    void MakeCanvasCurrent();
    void RequestPresent() override;

  protected:
    virtual void Draw() = 0;
    virtual void BeginDraw();
    virtual void EndDraw();
    void paintGL() override;

  private:
    void DrawEdge() const;

    bool m_painting = false;
    int m_edgeStyle = 9;
};

// The canvas of dialogs, previews and the legend colour bar: it draws
// nothing itself but asks the window that holds it (the nearest ancestor
// with canvas hooks) to draw, and hands that window its mouse and key input,
// each time with the canvas's device and view current.
class CanvasControl : public Control {
    Q_OBJECT
  public:
    // The code of the notification that goes with every mouse move.
    static constexpr int kMouseMoveNotification = 0x420;

    explicit CanvasControl(QWidget *parent = nullptr);

  Q_SIGNALS:
    // Sent before every forwarded mouse move.
    void Command(int notificationCode, int controlId);

  protected:
    void Draw() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

  private:
    CanvasHooks *Holder() const;
    void ForwardMouse(QMouseEvent *event, int firstMessage);
};

} // namespace zyl::opengl
