#include "Shared1/mfc/controls/GraphicsWindow.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/mfc/controls/MainFrame.h"
#include "Shared1/sys_utils/RemoteDesktopWatcher.h"
#include "shared/general/gnSetProgress.h"
#include "shared/graphics/ui/GlCanvasWidget.h"
#include "shared/mfc/AppServices.h"
#include "shared/mfc/EGraphicsWindowRefreshPauser.h"
#include "shared/mfc/FrameMessages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMetaMethod>
#include <QStatusBar>
#include <QTimer>

namespace zyl {

namespace {
CGraphicsWindow *&CurrentGraphicsWindow() {
    static CGraphicsWindow *current = nullptr;
    return current;
}
} // namespace

int CGraphicsWindow::RedrawEventType() {
    static const int type = QEvent::registerEventType(QEvent::User + frame_messages::kRedraw);
    return type;
}

CGraphicsWindow::CGraphicsWindow() : m_canvas(new GlCanvasWidget) {
    setWidget(m_canvas);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_canvas->setMouseTracking(true);
    CMainFrame::IncrementGraphicsWindowCount();
}

CGraphicsWindow::~CGraphicsWindow() {
    CMainFrame::DecrementGraphicsWindowCount();
    Q_EMIT Destroying();
    if (CurrentGraphicsWindow() == this)
        CurrentGraphicsWindow() = nullptr;
}

bool CGraphicsWindow::Create(const std::string &title, QMdiArea *area) {
    setWindowTitle(QString::fromStdString(title));
    area->addSubWindow(this);
    show();
    // A canvas in a frame not yet on screen gets its context on first use.
    if (!m_canvas->context())
        m_canvas->grabFramebuffer();
    if (!m_canvas->context() || !m_canvas->Device().HasContext())
        return false;
    CurrentGraphicsWindow() = this;
    return true;
}

CGraphicsWindow *CGraphicsWindow::GetCurrent() { return CurrentGraphicsWindow(); }

opengl::Device &CGraphicsWindow::GetDevice() { return m_canvas->Device(); }

opengl::View &CGraphicsWindow::GetView() { return m_canvas->View(); }

bool CGraphicsWindow::Render() {
    if (!m_canvas->MakeCurrent() || !m_canvas->Device().HasContext()) {
        sys_utils::RemoteDesktopWatcher::Get().ReportLostContext();
        return false;
    }
    m_canvas->Device().MakeCurrent();
    m_canvas->View().MakeCurrent();
    m_canvas->View().ApplyProjection();
    m_canvas->View().ApplyModelView();
    return true;
}

std::uint32_t CGraphicsWindow::GetBackgroundColor() const {
    return m_canvas->Device().GetBackgroundColor();
}

std::uint32_t CGraphicsWindow::SetBackgroundColor(std::uint32_t colour) {
    return m_canvas->Device().SetBackgroundColor(colour);
}

void CGraphicsWindow::GetViewSize(int &width, int &height) const {
    m_canvas->Device().GetClientSize(width, height, false);
    width = std::max(width, 0);
    height = std::max(height, 0);
}

QMetaObject::Connection CGraphicsWindow::ConnectTick(std::function<void()> slot) {
    if (!m_tickTimer) {
        m_tickTimer = new QTimer(this);
        m_tickTimer->setInterval(1000);
        connect(m_tickTimer, &QTimer::timeout, this, [this] {
            Q_EMIT Tick();
            if (!isSignalConnected(QMetaMethod::fromSignal(&CGraphicsWindow::Tick)))
                m_tickTimer->stop();
        });
    }
    if (!m_tickTimer->isActive())
        m_tickTimer->start();
    return connect(this, &CGraphicsWindow::Tick, this, std::move(slot));
}

void CGraphicsWindow::PostRedraw() {
    ++m_queuedRedraws;
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(RedrawEventType())));
}

bool CGraphicsWindow::TakeQueuedRedraws() {
    QCoreApplication::removePostedEvents(this, RedrawEventType());
    const bool had = m_queuedRedraws > 0;
    m_queuedRedraws = 0;
    return had;
}

QCursor CGraphicsWindow::SetToolCursor(const QCursor &cursor) {
    const QCursor previous = m_toolCursor;
    m_toolCursor = cursor;
    if (feedback::BusyScope::Count == 0)
        ShowCursor();
    return previous;
}

void CGraphicsWindow::SetOverrideCursor(const QCursor *cursor) {
    m_hasOverrideCursor = cursor != nullptr;
    if (cursor)
        m_overrideCursor = *cursor;
    ShowCursor();
}

void CGraphicsWindow::ShowCursor() {
    m_canvas->setCursor(m_hasOverrideCursor ? m_overrideCursor : m_toolCursor);
}

bool CGraphicsWindow::OpenFiles(const std::vector<std::string> &) { return false; }

void CGraphicsWindow::OnViewResized() {
    if (!m_canvas->Device().HasContext())
        return;
    m_canvas->MakeCurrent();
    m_canvas->Device().MakeCurrent();
    m_canvas->Device().ResizeView(m_canvas->View());
    if (m_redrawEnabled)
        Redraw();
}

void CGraphicsWindow::Redraw() {
    if (!Render())
        return;
    m_canvas->Device().ClearBackground();
    DrawScene();
    m_canvas->Device().FinishFrame();
}

bool CGraphicsWindow::event(QEvent *event) {
    if (event->type() != RedrawEventType())
        return QMdiSubWindow::event(event);
    if (m_queuedRedraws > 0)
        --m_queuedRedraws;
    if (m_refreshPaused)
        return true;
    TakeQueuedRedraws();
    Redraw();
    return true;
}

void CGraphicsWindow::closeEvent(QCloseEvent *event) {
    // The close box does nothing: the window lives as long as the frame.
    event->ignore();
}

void CGraphicsWindow::resizeEvent(QResizeEvent *event) {
    QMdiSubWindow::resizeEvent(event);
    if (!IsAppClosing()) {
        // A status bar that the window lays along the canvas's bottom edge
        // is kept out of the viewport.
        const auto *statusBar =
            m_canvas->findChild<const QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
        m_canvas->Device().SetBottomMargin(statusBar ? statusBar->height() : 0);
        OnViewResized();
    }
    Q_EMIT SizeChanged();
}

void CGraphicsWindow::enterEvent(QEnterEvent *event) {
    QMdiSubWindow::enterEvent(event);
    // The mouse brings the keyboard here, unless the user is typing into a
    // field or choosing from a list elsewhere in the frame.
    QWidget *focus = QApplication::focusWidget();
    const bool typing = qobject_cast<QLineEdit *>(focus) || qobject_cast<QComboBox *>(focus) ||
                        qobject_cast<QAbstractItemView *>(focus);
    const bool active = mdiArea() && mdiArea()->activeSubWindow() == this;
    if (!typing && active && QApplication::activeWindow() == window())
        m_canvas->setFocus(Qt::MouseFocusReason);
    ShowCursor();
}

} // namespace zyl

void InstallGraphicsWindowHooks() {
    using zyl::CGraphicsWindow;
    zyl::GraphicsRefreshHooks &hooks = zyl::EGraphicsWindowRefreshPauser::Hooks();
    hooks.setPaused = [](bool paused) {
        if (CGraphicsWindow *window = CGraphicsWindow::GetCurrent())
            window->SetRefreshPaused(paused);
    };
    hooks.takeQueuedRefreshes = [] {
        CGraphicsWindow *window = CGraphicsWindow::GetCurrent();
        return window && window->TakeQueuedRedraws();
    };
    hooks.postRefresh = [] {
        if (CGraphicsWindow *window = CGraphicsWindow::GetCurrent())
            window->PostRedraw();
    };
    gnPumpMessagesHook = &appPumpMessagesHoldingRedraws;
}

void appPumpMessages() { QCoreApplication::processEvents(); }

void appPumpMessagesHoldingRedraws() {
    zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent();
    if (!window) {
        appPumpMessages();
        return;
    }
    const bool wasPaused = window->IsRefreshPaused();
    window->SetRefreshPaused(true);
    bool held = window->TakeQueuedRedraws();
    QCoreApplication::processEvents();
    held = window->TakeQueuedRedraws() || held;
    window->SetRefreshPaused(wasPaused);
    if (held)
        window->PostRedraw();
}

void gwSetCaption(const std::string &text) {
    if (zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent())
        window->setWindowTitle(QString::fromStdString(text));
}
