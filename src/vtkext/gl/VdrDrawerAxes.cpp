#include "vtkext/gl/VdrDrawerAxes.h"

#include "Shared1/opengl/View.h"
#include "vtkext/gl/VdtPipe.h"

#include <vtkCamera.h>
#include <vtkCubeAxesActor.h>
#include <vtkRenderer.h>

namespace zyl {

VdrDrawerAxes::VdrDrawerAxes(std::shared_ptr<VdtPipeImpl> pipe)
    : m_pipe(std::move(pipe)), m_actor(vtkCubeAxesActor::New()) {
    if (vtkRenderer *renderer = m_pipe->GetRenderer())
        m_actor->SetCamera(renderer->GetActiveCamera());
    m_pipe->AddProp(Vptr<vtkProp>(m_actor));
}

void VdrDrawerAxes::SetVisible(bool visible) {
    for (const Vptr<vtkProp> &prop : m_pipe->DisplayList().props)
        prop->SetVisibility(visible ? 1 : 0);
}

void VdrDrawerAxes::Update() {
    if (!vwHasCurrentView())
        return;
    double bounds[6] = {0, 0, 0, 0, 0, 0};
    vwGetViewExtents(&bounds[0], &bounds[2], &bounds[4], &bounds[1], &bounds[3], &bounds[5]);
    m_actor->SetBounds(bounds);
    if (vtkCamera *camera = m_actor->GetCamera()) {
        double focal[4], up[4], direction[4], width = 0, height = 0;
        vwGetCameraParameters(focal, up, direction, width, height);
        camera->SetFocalPoint(focal[0], focal[1], focal[2]);
        camera->SetPosition(focal[0] - direction[0], focal[1] - direction[1],
                            focal[2] - direction[2]);
        camera->SetViewUp(up[0], up[1], up[2]);
        camera->SetParallelScale(height / 2);
    }
}

} // namespace zyl
