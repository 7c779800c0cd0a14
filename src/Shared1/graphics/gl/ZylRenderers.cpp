#include "Shared1/graphics/gl/ZylRenderers.h"

#include "Shared1/opengl/Callbacks.h"
#include "Shared1/opengl/LightingModel.h"
#include "vtkext/gl/VdtPipe.h"
#include "vtkext/gl/VtkRenderingClasses.h"
#include "vtkext/gl/ZylWindow.h"

#include <GL/gl.h>
#include <vtkActor.h>
#include <vtkCullerCollection.h>
#include <vtkProp.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>

#include <algorithm>
#include <cfloat>

namespace zyl::graphics::vtk {

namespace {

std::shared_ptr<ZylRenderers> &RenderersHolder() {
    static std::shared_ptr<ZylRenderers> holder;
    return holder;
}

bool PipeIsShown(const VdtPipeImpl &pipe) {
    const VdtDisplayList &list = pipe.DisplayList();
    return list.on && std::any_of(list.props.begin(), list.props.end(),
                                  [](const auto &prop) { return prop->GetVisibility() != 0; });
}

// Layer 2 keeps its own lighting.
constexpr int UNLIT_LAYER = 2;

void ApplyLightingToLayers(const opengl::LightingModel::ActorProperties &properties) {
    if (!ZylRenderers::Exists())
        return;
    for (int index = 0; index < ZylRenderers::LAYER_COUNT; ++index) {
        if (index == UNLIT_LAYER)
            continue;
        for (const auto &pipe : ZylRenderers::Instance()->GetLayer(index)->Pipes())
            for (const auto &prop : pipe->DisplayList().props) {
                vtkActor *actor = vtkActor::SafeDownCast(prop.Get());
                if (!actor)
                    continue;
                vtkProperty *surface = actor->GetProperty();
                surface->SetLighting(properties.lighting);
                surface->SetInterpolation(properties.interpolation == 0 ? VTK_FLAT : VTK_GOURAUD);
                surface->SetAmbient(properties.ambient);
                surface->SetDiffuse(properties.diffuse);
                surface->SetSpecular(properties.specular);
                surface->SetSpecularPower(properties.specularPower);
            }
    }
}

} // namespace

ZylRenderer::ZylRenderer()
    : m_renderer(zylvtk::Vrenderer::New()),
      m_camera(std::make_shared<Vptr<vtkCamera>>(zylvtk::Camera::New())) {
    opengl::Callbacks *callbacks = opengl::GetCallbacks(nullptr);
    m_window = callbacks ? callbacks->NewWindow() : nullptr;
    vtkCullerCollection *cullers = m_renderer->GetCullers();
    cullers->InitTraversal();
    if (vtkCuller *first = cullers->GetNextItem())
        cullers->RemoveItem(first);
    Vptr<zylvtk::Culler> culler(zylvtk::Culler::New());
    cullers->AddItem(culler.Get());
    // Draw over the frame the scene has drawn so far.
    m_renderer->SetErase(0);
    m_renderer->SetActiveCamera(m_camera->Get());
    if (m_window)
        if (std::shared_ptr<vtkRenderWindow> window = callbacks->GetRenderWindow(m_window))
            window->AddRenderer(m_renderer.Get());
}

ZylRenderer::~ZylRenderer() {
    for (const auto &pipe : m_pipes)
        for (const auto &prop : pipe->DisplayList().props)
            m_renderer->RemoveViewProp(prop.Get());
    if (m_window && m_window->renderWindow)
        m_window->renderWindow->RemoveRenderer(m_renderer.Get());
}

void ZylRenderer::AddPipe(const std::shared_ptr<VdtPipeImpl> &pipe) {
    m_pipes.push_back(pipe);
    for (const auto &prop : pipe->DisplayList().props)
        m_renderer->AddViewProp(prop.Get());
}

void ZylRenderer::RemovePipe(const std::shared_ptr<VdtPipeImpl> &pipe) {
    const auto found = std::find(m_pipes.begin(), m_pipes.end(), pipe);
    if (found == m_pipes.end())
        return;
    for (const auto &prop : pipe->DisplayList().props)
        m_renderer->RemoveViewProp(prop.Get());
    m_pipes.erase(found);
}

std::shared_ptr<VdtPipeImpl> ZylRenderer::FindPipe(const std::string &prefix,
                                                   const std::string &name) const {
    const std::string key = prefix.empty() ? name : prefix + "-" + name;
    for (const auto &pipe : m_pipes)
        if (pipe->GetName() == key)
            return pipe;
    return {};
}

bool ZylRenderer::GetBounds(Pt3d &minimum, Pt3d &maximum, const std::string &filter) const {
    double low[3] = {DBL_MAX, DBL_MAX, DBL_MAX}, high[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
    for (const auto &pipe : m_pipes) {
        if (!PipeIsShown(*pipe))
            continue;
        if (!filter.empty() && pipe->GetName().find(filter) == std::string::npos)
            continue;
        double pipeLow[3], pipeHigh[3];
        if (!pipe->GetBounds(pipeLow, pipeHigh))
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min({low[axis], pipeLow[axis], pipeHigh[axis]});
            high[axis] = std::max({high[axis], pipeLow[axis], pipeHigh[axis]});
        }
    }
    if (!(high[0] >= low[0]))
        return false;
    minimum = Pt3d(low[0], low[1], low[2]);
    maximum = Pt3d(high[0], high[1], high[2]);
    return true;
}

void ZylRenderer::Render() {
    if (!m_window)
        return;
    glPushAttrib(0xFFFFF);
    glEnable(GL_BLEND);
    m_window->RenderIntoCurrentContext();
    glPopAttrib();
}

Vptr<vtkRenderer> ZylRenderer::GetRenderer() const { return m_renderer; }

vtkCamera *ZylRenderer::GetCamera() const { return m_camera->Get(); }

ZylRenderers::ZylRenderers() {
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        m_layers[layer] = std::make_shared<ZylRenderer>();
        m_list.push_back(m_layers[layer]);
    }
}

ZylRenderers::~ZylRenderers() = default;

std::shared_ptr<ZylRenderers> ZylRenderers::Instance() {
    std::shared_ptr<ZylRenderers> &holder = RenderersHolder();
    if (holder)
        return holder;
    std::shared_ptr<ZylRenderers> built(new ZylRenderers);
    if (opengl::Callbacks *callbacks = opengl::GetCallbacks(nullptr)) {
        // Closing the main graphics window ends this set, not a later one.
        std::weak_ptr<ZylRenderers> closing = built;
        callbacks->ConnectWindowSignal([closing] {
            std::shared_ptr<ZylRenderers> &current = RenderersHolder();
            if (current && current == closing.lock())
                current.reset();
        });
    }
    opengl::LightingModel::SetActorPropertiesHook(ApplyLightingToLayers);
    holder = built;
    return holder;
}

bool ZylRenderers::Exists() { return RenderersHolder() != nullptr; }

std::shared_ptr<ZylRenderer> ZylRenderers::GetLayer(int index) const {
    return index >= 0 && index < LAYER_COUNT ? m_layers[index] : nullptr;
}

std::shared_ptr<ZylRenderer> PipeLayerRenderer() { return ZylRenderers::Instance()->GetLayer(0); }
std::shared_ptr<ZylRenderer> AxesLayerRenderer() { return ZylRenderers::Instance()->GetLayer(3); }
std::shared_ptr<ZylRenderer> Axes3LayerRenderer() { return ZylRenderers::Instance()->GetLayer(4); }

} // namespace zyl::graphics::vtk
