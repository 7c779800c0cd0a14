#include "source/Feature/ui/DlgStreamArcAtts.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/feature/FeatureAttributes.h"

#include <memory>

namespace zyl::feature {

using HydCalcs::EHydCalcs;
using TarnwickProject::ETarnwickProject;

CDlgStreamArcAtts::CDlgStreamArcAtts(farcrec *a_arc, QWidget *a_parent)
    : CDlgCalcLinks(758, "Edit Stream Arc Attributes", a_parent), m_arc(a_arc) {
    if (m_arc && m_arc->atts && m_arc->atts->calcGuids)
        m_links = *m_arc->atts->calcGuids;
    // The record keeps riprap third and curb and gutter fourth, the other
    // way round from the rows.
    AddRows({{IDC_CHANNEL, "Channel Analysis", 1752, 2171, 2175, EHydCalcs::CHANNEL,
              &ETarnwickProject::AddChannelCalc},
             {IDC_LINING, "Channel Lining Design Analysis", 1753, 2172, 2176, EHydCalcs::LINING,
              &ETarnwickProject::AddLiningCalc},
             {IDC_CURB_GUTTER, "Curb and Gutter Analysis", 1754, 2173, 2177, EHydCalcs::CURB,
              &ETarnwickProject::AddCurbCalc},
             {IDC_RIPRAP, "Riprap Analysis", 1755, 2174, 2178, EHydCalcs::RIPRAP,
              &ETarnwickProject::AddRiprapCalc}},
            {&m_links.holders[0], &m_links.holders[1], &m_links.holders[3], &m_links.holders[2]});
}

void CDlgStreamArcAtts::OnOK() {
    CDialogJUVL::OnOK();
    const bool anyOn = ClearRowsOff();
    if (!m_arc)
        return;
    if (!m_arc->atts)
        m_arc->atts = std::make_shared<farcattrec>();
    StoreCalcLinks(m_arc->atts->calcGuids, anyOn, m_links);
}

} // namespace zyl::feature

bool feRunStreamArcAtts(farcrec *a_arc) {
    zyl::feature::CDlgStreamArcAtts dialog(a_arc, nullptr);
    return dialog.DoModal() == zyl::mfc::IDOK;
}
