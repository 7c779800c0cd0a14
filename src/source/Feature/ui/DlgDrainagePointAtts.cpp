#include "source/Feature/ui/DlgDrainagePointAtts.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/feature/FeatureAttributes.h"

#include <memory>

namespace zyl::feature {

using HydCalcs::EHydCalcs;
using TarnwickProject::ETarnwickProject;

CDlgDrainagePointAtts::CDlgDrainagePointAtts(fpointrec *a_point, QWidget *a_parent)
    : CDlgCalcLinks(22054, "Edit Drainage Point Attributes", a_parent), m_point(a_point) {
    if (m_point && m_point->node && m_point->node->atts && m_point->node->atts->calcGuids)
        m_links = *m_point->node->atts->calcGuids;
    AddRows({{IDC_WEIR, "Weir Analysis", 1752, 2691, 2692, EHydCalcs::WEIR,
              &ETarnwickProject::AddWeirCalc},
             {IDC_DETENTION, "Detention Basin Analysis", 1753, 2693, 2694, EHydCalcs::DETENTION,
              &ETarnwickProject::AddDetentionCalc},
             {IDC_CURB_INLET, "Curb Inlet Analysis", 1754, 2695, 2696, EHydCalcs::CURB,
              &ETarnwickProject::AddCurbCalc}},
            {&m_links.holders[0], &m_links.holders[1], &m_links.holders[2]});
}

void CDlgDrainagePointAtts::OnOK() {
    CDialogJUVL::OnOK();
    const bool anyOn = ClearRowsOff();
    if (!m_point || !m_point->node)
        return;
    if (!m_point->node->atts)
        m_point->node->atts = std::make_shared<fnodeattrec>();
    StoreCalcLinks(m_point->node->atts->calcGuids, anyOn, m_links);
}

} // namespace zyl::feature

bool feRunDrainagePointAtts(fpointrec *a_point) {
    zyl::feature::CDlgDrainagePointAtts dialog(a_point, nullptr);
    return dialog.DoModal() == zyl::mfc::IDOK;
}
