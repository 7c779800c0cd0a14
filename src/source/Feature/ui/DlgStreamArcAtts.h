#pragma once
// "Edit Stream Arc Attributes": links one stream arc to at most one channel,
// one channel lining, one curb and gutter and one riprap calculator.
#include "Models/hydcalcs/CalcGuids.h"
#include "source/Feature/ui/DlgCalcLinks.h"

struct farcrec;

namespace zyl::feature {

class CDlgStreamArcAtts : public CDlgCalcLinks {
    Q_OBJECT
  public:
    // Check boxes of the rows, in dialog order.
    static constexpr int IDC_CHANNEL = 1699;
    static constexpr int IDC_LINING = 2203;
    static constexpr int IDC_CURB_GUTTER = 2392;
    static constexpr int IDC_RIPRAP = 2665;

    CDlgStreamArcAtts(farcrec *a_arc, QWidget *a_parent);

  protected:
    void OnOK() override;

  private:
    farcrec *m_arc;
    EArcCalcGuids m_links;
};

} // namespace zyl::feature

// Runs the dialog for the arc; true when it ended with OK.
bool feRunStreamArcAtts(farcrec *a_arc);
