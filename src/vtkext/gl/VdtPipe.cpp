#include "vtkext/gl/VdtPipe.h"

#include "Shared1/graphics/gl/ZylRenderers.h"

#include <vtkMath.h>
#include <vtkProp.h>
#include <vtkRenderer.h>

#include <algorithm>

namespace zyl {

VdtPipeImpl::VdtPipeImpl(std::string identity, std::string name, Vptr<vtkRenderer> renderer)
    : m_identity(std::move(identity)), m_name(std::move(name)), m_renderer(std::move(renderer)) {}

void VdtPipeImpl::AddProp(const Vptr<vtkProp> &prop) {
    m_displayList.props.push_back(prop);
    if (m_renderer)
        m_renderer->AddViewProp(prop.Get());
}

bool VdtPipeImpl::GetBounds(double minimum[3], double maximum[3]) const {
    bool found = false;
    for (const Vptr<vtkProp> &prop : m_displayList.props) {
        const double *bounds = prop->GetVisibility() ? prop->GetBounds() : nullptr;
        if (!bounds || !vtkMath::AreBoundsInitialized(bounds))
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            minimum[axis] = found ? std::min(minimum[axis], bounds[2 * axis]) : bounds[2 * axis];
            maximum[axis] =
                found ? std::max(maximum[axis], bounds[2 * axis + 1]) : bounds[2 * axis + 1];
        }
        found = true;
    }
    return found;
}

std::shared_ptr<VdtPipeImpl> MakeVdtPipe(const std::shared_ptr<VdtPipeImpl> &,
                                         const std::string &identity, const std::string &name,
                                         const std::shared_ptr<graphics::vtk::ZylRenderer> &layer) {
    auto pipe = std::make_shared<VdtPipeImpl>(identity, name, layer->GetRenderer());
    layer->AddPipe(pipe);
    return pipe;
}

} // namespace zyl
