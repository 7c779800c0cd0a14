#pragma once
// The drawer of a pipe that shows coordinate axes with VTK's cube-axes
// actor, aligned with the current view.
#include "Shared1/vtk/Vptr.h"

#include <memory>

class vtkCubeAxesActor;

namespace zyl {

class VdtPipeImpl;

class VdrDrawerAxes {
  public:
    explicit VdrDrawerAxes(std::shared_ptr<VdtPipeImpl> pipe);

    // Shows or hides the pipe's props.
    void SetVisible(bool visible);
    vtkCubeAxesActor *GetCubeAxesActor() const { return m_actor.Get(); }
    // The actor spans what the current view shows, seen by its camera.
    void Update();
    const std::shared_ptr<VdtPipeImpl> &Pipe() const { return m_pipe; }

  private:
    std::shared_ptr<VdtPipeImpl> m_pipe;
    Vptr<vtkCubeAxesActor> m_actor;
};

} // namespace zyl
