#include "source/Feature/ui/DlgBasinPolyAtts.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/feature/FeatureAttributes.h"

#include <memory>

namespace zyl::feature {

using TarnwickProject::ETarnwickProject;

CDlgBasinPolyAtts::CDlgBasinPolyAtts(fpolyrec *a_poly, QWidget *a_parent)
    : CDlgCalcLinks(22053, "Edit Basin Polygon Attributes", a_parent), m_poly(a_poly) {
    if (m_poly && m_poly->atts && m_poly->atts->rationalCalc)
        m_link = *m_poly->atts->rationalCalc;
    AddRows({{IDC_RATIONAL, "Rational Method Analysis", 1752, 2697, 2698,
              HydCalcs::EHydCalcs::RATIONAL, &ETarnwickProject::AddRationalCalc}},
            {&m_link});
}

void CDlgBasinPolyAtts::OnOK() {
    CDialogJUVL::OnOK();
    const bool on = ClearRowsOff();
    if (!m_poly)
        return;
    if (!m_poly->atts)
        m_poly->atts = std::make_shared<fpolyattrec>();
    StoreCalcLinks(m_poly->atts->rationalCalc, on, m_link);
}

} // namespace zyl::feature

bool feRunBasinPolyAtts(fpolyrec *a_poly) {
    zyl::feature::CDlgBasinPolyAtts dialog(a_poly, nullptr);
    return dialog.DoModal() == zyl::mfc::IDOK;
}
