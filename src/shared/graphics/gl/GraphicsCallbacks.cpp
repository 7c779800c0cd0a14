#include "shared/graphics/gl/GraphicsCallbacks.h"

#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grRasterState.h"
#include "vtkext/gl/ZylWindow.h"

namespace zyl::zyl_graphics {

void Callbacks::Install() {
    if (!opengl::GetCallbacks(nullptr))
        opengl::SetCallbacks(new Callbacks);
}

void Callbacks::SetTransparency(bool on, double opacity) { grSetTransparency(on, opacity); }

Pt3d Callbacks::GetViewOffset() { return vwGetCurrentView()->GetViewOffset(); }

int Callbacks::ConnectOffsetChanged(std::function<void()> slot) {
    return vwGetCurrentView()->ConnectOffsetChanged(std::move(slot));
}

std::shared_ptr<graphics::vtk::ZylWindow> Callbacks::NewWindow() {
    return std::make_shared<graphics::vtk::ZylWindow>();
}

std::shared_ptr<vtkRenderWindow>
Callbacks::GetRenderWindow(std::shared_ptr<graphics::vtk::ZylWindow> window) {
    return window ? window->renderWindow : nullptr;
}

int Callbacks::ConnectWindowSignal(std::function<void()>) { return -1; }

opengl::View *Callbacks::GetCurrentView() { return vwGetCurrentView(); }

void *Callbacks::GetActorMember(vtkActor2D *) { return nullptr; }

} // namespace zyl::zyl_graphics
