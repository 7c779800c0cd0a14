#pragma once
// A VTK render window that draws into the OpenGL context current when it
// renders, over what is drawn there, at the size of the current viewport.
#include <memory>

class vtkRenderWindow;

namespace zyl::graphics::vtk {

class ZylWindow {
  public:
    ZylWindow();

    // Renders its renderers over the bound frame buffer and puts back every
    // OpenGL binding VTK changes that an attribute push does not cover.
    void RenderIntoCurrentContext();

    std::shared_ptr<vtkRenderWindow> renderWindow;

  private:
    bool m_initialized = false;
};

} // namespace zyl::graphics::vtk
