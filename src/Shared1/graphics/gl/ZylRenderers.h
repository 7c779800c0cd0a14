#pragma once
// The five VTK renderer layers drawn into the program's OpenGL frame at
// fixed points of the scene: 0 the VTK pipes, 3 and 4 the global axes.
#include "Shared1/vtk/Vptr.h"
#include "zylng/geometry/Pt.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class vtkCamera;
class vtkRenderer;

namespace zylvtk {
class Vrenderer;
}

namespace zyl {
class VdtPipeImpl;
}

namespace zyl::graphics::vtk {

class ZylWindow;

class ZylRenderer {
  public:
    ZylRenderer();
    virtual ~ZylRenderer();
    ZylRenderer(const ZylRenderer &) = delete;
    ZylRenderer &operator=(const ZylRenderer &) = delete;

    // Appends the pipe and shows its props on this layer.
    void AddPipe(const std::shared_ptr<VdtPipeImpl> &pipe);
    // Nothing when the pipe is not on this layer.
    void RemovePipe(const std::shared_ptr<VdtPipeImpl> &pipe);
    // The first pipe named prefix + "-" + name, or name when the prefix is
    // empty.
    std::shared_ptr<VdtPipeImpl> FindPipe(const std::string &prefix, const std::string &name) const;
    // The box of the shown pipes whose names hold the filter (all when it is
    // empty); false, with the outputs untouched, when there is none.
    bool GetBounds(Pt3d &minimum, Pt3d &maximum, const std::string &filter) const;
    // Draws the layer over the current frame; every OpenGL attribute is as
    // it was afterwards.
    void Render();

    Vptr<vtkRenderer> GetRenderer() const;
    vtkCamera *GetCamera() const;
    const std::vector<std::shared_ptr<VdtPipeImpl>> &Pipes() const { return m_pipes; }

  private:
    Vptr<zylvtk::Vrenderer> m_renderer;
    std::shared_ptr<ZylWindow> m_window;
    std::vector<std::shared_ptr<VdtPipeImpl>> m_pipes;
    std::shared_ptr<Vptr<vtkCamera>> m_camera;
};

class ZylRenderers {
  public:
    static constexpr int LAYER_COUNT = 5;

    // The process-wide set, built on first use. It lives until the main
    // graphics window's closing signal, after which the next use builds a
    // new one.
    static std::shared_ptr<ZylRenderers> Instance();
    static bool Exists();

    virtual ~ZylRenderers();
    std::shared_ptr<ZylRenderer> GetLayer(int index) const;
    std::vector<std::shared_ptr<ZylRenderer>> GetRenderers() const { return m_list; }

  private:
    ZylRenderers();

    std::array<std::shared_ptr<ZylRenderer>, LAYER_COUNT> m_layers;
    std::vector<std::shared_ptr<ZylRenderer>> m_list;
};

std::shared_ptr<ZylRenderer> PipeLayerRenderer();
std::shared_ptr<ZylRenderer> AxesLayerRenderer();
std::shared_ptr<ZylRenderer> Axes3LayerRenderer();

} // namespace zyl::graphics::vtk
