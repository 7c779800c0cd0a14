#pragma once
// The process-wide axes around the scene: the current axes options applied
// to two cube-axes actors, one for the axes on renderer layer 3 and one for
// the grid lines on layer 4.
#include "Shared1/graphics/vDisplayOptions/VdoAxesValues.h"
#include "Shared1/util/UtlClassDefault.h"

#include <memory>

namespace zyl {

class VdrDrawerAxes;

// What the options dialogs reach the global axes through.
class VdoAxesGlobal {
  public:
    virtual ~VdoAxesGlobal() = default;
    virtual void SetAxesValues(const VdoAxesValues &values) = 0;
    virtual std::shared_ptr<VdoAxesValues> GetAxesValues() = 0;
};

class GlobalAxes : public VdoAxesGlobal, public UtlClassDefault {
  public:
    // Builds the object on first use and its drawers whenever they are missing.
    static std::shared_ptr<GlobalAxes> Instance();

    // Copies the values in and applies them to the actors.
    void SetAxesValues(const VdoAxesValues &values) override;
    // A copy of the held values.
    std::shared_ptr<VdoAxesValues> GetAxesValues() override;

    const std::shared_ptr<VdrDrawerAxes> &AxesDrawer() const { return m_axesDrawer; }
    const std::shared_ptr<VdrDrawerAxes> &GridDrawer() const { return m_gridDrawer; }

  private:
    GlobalAxes();
    void EnsureDrawers();
    void Apply();

    std::shared_ptr<VdoAxesValues> m_values;
    std::shared_ptr<VdrDrawerAxes> m_axesDrawer;
    std::shared_ptr<VdrDrawerAxes> m_gridDrawer;
};

} // namespace zyl
