#pragma once
// "Edit Basin Polygon Attributes": links one basin polygon to one rational
// method analysis of the calculator project.
#include "Shared1/util/EGuidHolder.h"
#include "source/Feature/ui/DlgCalcLinks.h"

struct fpolyrec;

namespace zyl::feature {

class CDlgBasinPolyAtts : public CDlgCalcLinks {
    Q_OBJECT
  public:
    static constexpr int IDC_RATIONAL = 2667;

    CDlgBasinPolyAtts(fpolyrec *a_poly, QWidget *a_parent);

  protected:
    void OnOK() override;

  private:
    fpolyrec *m_poly;
    EGuidHolder m_link;
};

} // namespace zyl::feature

// Runs the dialog for the polygon; true when it ended with OK.
bool feRunBasinPolyAtts(fpolyrec *a_poly);
