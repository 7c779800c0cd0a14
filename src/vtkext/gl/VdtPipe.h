#pragma once
// A VTK pipe: a named group of props shown on one renderer layer.
#include "Shared1/vtk/Vptr.h"

#include <memory>
#include <string>
#include <vector>

class vtkProp;
class vtkRenderer;

namespace zyl {

namespace graphics::vtk {
class ZylRenderer;
}

// The props of a pipe, in order, and whether the pipe is switched on.
struct VdtDisplayList {
    bool on = true;
    std::vector<Vptr<vtkProp>> props;
    int GetNumberOfProps() const { return int(props.size()); }
};

class VdtPipeImpl {
  public:
    VdtPipeImpl(std::string identity, std::string name, Vptr<vtkRenderer> renderer);

    const std::string &GetName() const { return m_name; }
    const std::string &GetIdentity() const { return m_identity; }
    VdtDisplayList &DisplayList() { return m_displayList; }
    const VdtDisplayList &DisplayList() const { return m_displayList; }
    // Appends the prop and shows it on the pipe's renderer.
    void AddProp(const Vptr<vtkProp> &prop);
    vtkRenderer *GetRenderer() const { return m_renderer.Get(); }
    // The box of the visible props; false when none has bounds.
    bool GetBounds(double minimum[3], double maximum[3]) const;

  private:
    std::string m_identity;
    std::string m_name;
    VdtDisplayList m_displayList;
    Vptr<vtkRenderer> m_renderer;
};

// A new pipe placed on the layer; the parent is not kept.
std::shared_ptr<VdtPipeImpl> MakeVdtPipe(const std::shared_ptr<VdtPipeImpl> &parent,
                                         const std::string &identity, const std::string &name,
                                         const std::shared_ptr<graphics::vtk::ZylRenderer> &layer);

} // namespace zyl
