#pragma once

#include <QMdiSubWindow>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GlCanvasWidget;
class QMdiArea;
class QTimer;
namespace zyl::opengl {
class Device;
class View;
} // namespace zyl::opengl

namespace zyl {

// The MDI child in which the scene is drawn: an OpenGL canvas with its
// device and view. Redraw requests are posted events that collapse into one
// drawing; a pause drops them. The user cannot close it.
class CGraphicsWindow : public QMdiSubWindow {
    Q_OBJECT
  public:
    // The event type of a redraw request.
    static int RedrawEventType();

    CGraphicsWindow();
    ~CGraphicsWindow() override;

    // Adds the window to the MDI area and makes it the current graphics
    // window; false when its OpenGL context cannot be made.
    bool Create(const std::string &title, QMdiArea *area);
    static CGraphicsWindow *GetCurrent();

    // Makes the device current with its viewport and the view applied;
    // false when the context cannot be made current, which is reported to
    // the frame as a lost context.
    bool Render();
    void EnableRedraw() { m_redrawEnabled = true; }

    std::uint32_t GetBackgroundColor() const;
    std::uint32_t SetBackgroundColor(std::uint32_t colour);
    // The drawing area in pixels, never negative.
    void GetViewSize(int &width, int &height) const;

    void SetRefreshPaused(bool paused) { m_refreshPaused = paused; }
    bool IsRefreshPaused() const { return m_refreshPaused; }
    // Queues a redraw request.
    void PostRedraw();
    // Removes the waiting redraw requests; true when there were any.
    bool TakeQueuedRedraws();

    // The tool's cursor, shown unless an override cursor is set; answers the
    // previous tool cursor.
    QCursor SetToolCursor(const QCursor &cursor);
    // Message 1328: none removes the override.
    void SetOverrideCursor(const QCursor *cursor);

    GlCanvasWidget &Canvas() { return *m_canvas; }
    zyl::opengl::Device &GetDevice();
    zyl::opengl::View &GetView();

    // What the windows open when files are dropped on them; false when not
    // handled.
    virtual bool OpenFiles(const std::vector<std::string> &files);

    // Runs the slot once a second while it stays connected; the window's
    // timer runs only while some slot is.
    QMetaObject::Connection ConnectTick(std::function<void()> slot);

  Q_SIGNALS:
    void SizeChanged();
    void Destroying();
    void Tick();

  protected:
    // Draws the scene into the current device.
    virtual void DrawScene() = 0;
    // Fits the view to the drawing area, and redraws once redraw is enabled.
    virtual void OnViewResized();

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

  private:
    void Redraw();
    void ShowCursor();

    GlCanvasWidget *m_canvas = nullptr;
    QCursor m_toolCursor;
    bool m_hasOverrideCursor = false;
    QCursor m_overrideCursor;
    bool m_redrawEnabled = false;
    bool m_refreshPaused = false;
    int m_queuedRedraws = 0;
    QTimer *m_tickTimer = nullptr;
};

} // namespace zyl

// Makes the redraw requests and refresh pausers of the core act on the
// current graphics window.
void InstallGraphicsWindowHooks();

// Handles every waiting event.
void appPumpMessages();
// Handles every waiting event but the graphics window's redraws, which are
// held back during it and made good by one redraw request afterwards.
void appPumpMessagesHoldingRedraws();
// The caption of the current graphics window, when there is one.
void gwSetCaption(const std::string &text);
