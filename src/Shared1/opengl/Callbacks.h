#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>
#include <memory>

class vtkActor2D;
class vtkRenderWindow;

namespace zyl::graphics::vtk {
class ZylWindow;
}

namespace zyl::opengl {

class View;

// How the display layer and the VTK wrappers reach the pen, the current view
// and the main graphics window without depending on the application, which
// installs an implementation at start-up.
class Callbacks {
  public:
    virtual ~Callbacks() = default;
    virtual void SetTransparency(bool on, double opacity) = 0;
    virtual Pt3d GetViewOffset() = 0;
    // Returns the connection's number.
    virtual int ConnectOffsetChanged(std::function<void()> slot) = 0;
    virtual std::shared_ptr<graphics::vtk::ZylWindow> NewWindow() = 0;
    virtual std::shared_ptr<vtkRenderWindow>
    GetRenderWindow(std::shared_ptr<graphics::vtk::ZylWindow> window) = 0;
    virtual int ConnectWindowSignal(std::function<void()> slot) = 0;
    virtual View *GetCurrentView() = 0;
    virtual void *GetActorMember(vtkActor2D *actor) = 0;
};

// Puts the callbacks into the process-wide holder, releasing the ones before.
void SetCallbacks(Callbacks *callbacks);
// The held callbacks; when none are held, the given ones are stored first.
Callbacks *GetCallbacks(Callbacks *callbacks);

} // namespace zyl::opengl
