#include "shared/graphics/ui/GlCanvasWidget.h"

#include "Shared1/fonts/gl/FontCache.h"
#include "platform/ui/CompatibilityGlFormat.h"

#include <QOpenGLContext>

GlCanvasWidget::GlCanvasWidget(QWidget *parent) : QOpenGLWidget(parent) {
    setFormat(platform::CompatibilityGlFormat());
}

GlCanvasWidget::~GlCanvasWidget() {
    // The widget's own destructor destroys the context after the device.
    disconnect(m_contextGoing);
    m_device.ReleaseContext();
}

void GlCanvasWidget::SetContextReadyHandler(std::function<void()> handler) {
    m_contextReady = std::move(handler);
}

bool GlCanvasWidget::MakeCurrent() {
    if (!context())
        return false;
    makeCurrent();
    return IsCurrent();
}

void GlCanvasWidget::DoneCurrent() { doneCurrent(); }

bool GlCanvasWidget::IsCurrent() const {
    return context() && QOpenGLContext::currentContext() == context();
}

void *GlCanvasWidget::GetProcAddress(const char *name) const {
    return context() ? reinterpret_cast<void *>(context()->getProcAddress(name)) : nullptr;
}

int GlCanvasWidget::Width() const { return static_cast<int>(width() * devicePixelRatioF()); }

int GlCanvasWidget::Height() const { return static_cast<int>(height() * devicePixelRatioF()); }

void GlCanvasWidget::RequestPresent() { update(); }

void GlCanvasWidget::initializeGL() {
    zyl::opengl::Device *previousDevice = grGetCurrentDevice();
    zyl::opengl::View *previousView = vwGetCurrentView();
    if (!m_device.CreateContext(this))
        return;
    // Qt may replace the context (a new top-level window): what the device
    // made in it goes with it.
    disconnect(m_contextGoing);
    m_contextGoing = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                             [this] { m_device.ReleaseContext(); });
    m_device.MakeCurrent();
    m_device.ResizeView(m_view);
    m_view.MakeCurrent();
    m_view.ResetView();
    // Font heights are pixels of a 96-dpi screen: text follows the screen's
    // logical dpi.
    zyl::opengl::priv::SetFontScale(logicalDpiY() / 96.0);
    if (m_contextReady)
        m_contextReady();
    // Another canvas that was current stays so.
    if (previousDevice && previousDevice != &m_device) {
        previousDevice->MakeCurrent();
        if (previousView && previousView != &m_view)
            previousView->MakeCurrent();
    }
}

void GlCanvasWidget::resizeGL(int, int) {
    if (!m_device.HasContext())
        return;
    m_device.MakeCurrent();
    m_device.ResizeView(m_view);
}

void GlCanvasWidget::paintGL() {
    if (m_device.HasContext())
        m_device.ShowFrontBuffer(defaultFramebufferObject(), Width(), Height());
}
