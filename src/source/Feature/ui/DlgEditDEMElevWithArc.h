#pragma once
// "Edit DEM Elevations": the elevations of the active DEM's cells under one
// coverage arc, written back into the DEM on OK.
#include "source/Feature/DemCellsAlongSegment.h"
#include "source/Feature/ui/DlgEditElevProfile.h"

#include <vector>

struct farcrec;

namespace zyl {

class CDlgEditDEMElevWithArc : public CDlgEditElevProfile {
    Q_OBJECT
  public:
    // Without an arc the dialog takes the one selected arc of the active
    // coverage.
    CDlgEditDEMElevWithArc(farcrec *a_arc, bool a_snap);

    const std::vector<DemCellIndex> &GetCells() const { return m_cells; }

  protected:
    void OnOK() override;
    void SnapRoadwayToCulvert() override;
    void BuildProfile() override;

  private:
    farcrec *m_arc;
    // One cell per profile point, in profile order.
    std::vector<DemCellIndex> m_cells;
};

} // namespace zyl

// Runs the dialog; true, after asking for a redraw, when it ended with OK.
bool feRunEditDEMElevWithArc(farcrec *a_arc, bool a_snap);
