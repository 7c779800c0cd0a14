#pragma once
// "Edit Drainage Point Attributes": links one drainage point to at most one
// weir, one detention basin and one curb inlet calculator.
#include "Models/hydcalcs/CalcGuids.h"
#include "source/Feature/ui/DlgCalcLinks.h"

struct fpointrec;

namespace zyl::feature {

class CDlgDrainagePointAtts : public CDlgCalcLinks {
    Q_OBJECT
  public:
    // Check boxes of the weir, detention basin and curb inlet rows.
    static constexpr int IDC_WEIR = 2669;
    static constexpr int IDC_DETENTION = 2671;
    static constexpr int IDC_CURB_INLET = 2673;

    CDlgDrainagePointAtts(fpointrec *a_point, QWidget *a_parent);

  protected:
    void OnOK() override;

  private:
    fpointrec *m_point;
    EPointCalcGuids m_links;
};

} // namespace zyl::feature

// Runs the dialog for the point; true when it ended with OK.
bool feRunDrainagePointAtts(fpointrec *a_point);
