#pragma once

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/View.h"
#include "platform/gl/GlContext.h"

#include <QOpenGLWidget>

#include <functional>

// A canvas in a Qt window: the widget's OpenGL context with the canvas's
// device and view. The device draws into images of its own, whenever the
// program draws; painting the widget shows the device's front image, so
// what was drawn onto the front buffer reaches the screen too. The program
// sets Qt::AA_ShareOpenGLContexts before it makes its application object.
class GlCanvasWidget : public QOpenGLWidget, public platform::GlContext {
  public:
    explicit GlCanvasWidget(QWidget *parent = nullptr);
    ~GlCanvasWidget() override;

    zyl::opengl::Device &Device() { return m_device; }
    zyl::opengl::View &View() { return m_view; }
    // Runs once the context exists, with the device and view current.
    void SetContextReadyHandler(std::function<void()> handler);

    bool MakeCurrent() override;
    void DoneCurrent() override;
    bool IsCurrent() const override;
    void *GetProcAddress(const char *name) const override;
    int Width() const override;
    int Height() const override;
    void RequestPresent() override;

  protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

  private:
    zyl::opengl::Device m_device;
    zyl::opengl::View m_view;
    std::function<void()> m_contextReady;
    QMetaObject::Connection m_contextGoing;
};
