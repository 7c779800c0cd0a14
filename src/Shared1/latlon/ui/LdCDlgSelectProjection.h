#pragma once

#include "Shared1/latlon/GmProjection.h"
#include "Shared1/mfc/controls/DialogJUVL.h"

#include <vector>

class QFormLayout;
class QLabel;
struct GmProjectionInfo;

namespace zyl {

class CComboBoxJUVL;
class CEditJUVLFloat;

// "Select Projection": the projection chooser over the engine's catalogue
// of systems. The system with its datum, unit and zone lists, a number box
// for each further attribute, and a projection file to load a system from
// (the only way to a system that only its WKT describes). OK is refused for
// a record the engine cannot build.
class LdCDlgSelectProjection : public CDialogJUVL {
    Q_OBJECT
  public:
    LdCDlgSelectProjection(const GmProjection &a_initial, QWidget *a_parent);

    // The chosen record after OK.
    GmProjection m_projection;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    const GmProjectionInfo &ChosenSystem() const;
    void ShowProjection();
    void OnSystemChosen();
    void OnLoadFile();
    GmProjection RecordOfControls() const;

    CComboBoxJUVL *m_systems;
    CComboBoxJUVL *m_datums;
    CComboBoxJUVL *m_units;
    CComboBoxJUVL *m_zones;
    QLabel *m_zoneLabel;
    QFormLayout *m_attributes;
    // Attribute code and its box, in the system's order.
    std::vector<std::pair<int16_t, CEditJUVLFloat *>> m_attributeBoxes;
};

} // namespace zyl
