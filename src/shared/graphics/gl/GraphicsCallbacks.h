#pragma once

#include "Shared1/opengl/Callbacks.h"

namespace zyl::zyl_graphics {

// The application's callbacks: the pen's transparency and the current view.
// The VTK window and the main graphics window's signal are not there yet:
// their operations hand out nothing and connect nothing.
class Callbacks : public opengl::Callbacks {
  public:
    // Installs one unless callbacks are held already.
    static void Install();

    void SetTransparency(bool on, double opacity) override;
    Pt3d GetViewOffset() override;
    int ConnectOffsetChanged(std::function<void()> slot) override;
    std::shared_ptr<graphics::vtk::ZylWindow> NewWindow() override;
    std::shared_ptr<vtkRenderWindow>
    GetRenderWindow(std::shared_ptr<graphics::vtk::ZylWindow> window) override;
    // Answers -1.
    int ConnectWindowSignal(std::function<void()> slot) override;
    opengl::View *GetCurrentView() override;
    void *GetActorMember(vtkActor2D *actor) override;
};

} // namespace zyl::zyl_graphics
