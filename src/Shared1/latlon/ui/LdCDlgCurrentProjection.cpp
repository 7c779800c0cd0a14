#include "Shared1/latlon/ui/LdCDlgCurrentProjection.h"

#include "Shared1/latlon/ui/LdCDlgProjection.h"
#include "Shared1/latlon/ui/LdPlaceProjectionPage.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/StaticJUVL.h"

#include <QVBoxLayout>

namespace zyl {

namespace {
constexpr int kIdCurrentProjectionPlaceholder = 18310;
}

LdCDlgCurrentProjection::LdCDlgCurrentProjection(bool a_allowLocal, bool a_allowGlobal,
                                                 QWidget *a_parent)
    : CDialogJUVL("ZYL_PROJECTION_CURRENT", a_parent),
      m_page(std::make_unique<LdCDlgProjection>(this, false, a_allowLocal,
                                                a_allowGlobal || !a_allowLocal)) {
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Control(kIdCurrentProjectionPlaceholder, new CStaticJUVL));
    layout->addLayout(MakeButtonRow({mfc::ID_HELP_BUTTON, mfc::IDOK, mfc::IDCANCEL}));
}

LdCDlgCurrentProjection::~LdCDlgCurrentProjection() {
    // The page is a child window; it goes before the dialog's children do.
    m_page.reset();
}

bool LdCDlgCurrentProjection::OnInitDialog() {
    // The page is in place before the dialog takes its size. What it
    // reports while it fills itself is no change by the user.
    LdPlaceProjectionPage(*this, *m_page, kIdCurrentProjectionPlaceholder);
    CDialogJUVL::OnInitDialog();
    setWindowTitle("Display Projection");
    const auto changed = [this] { m_changed = true; };
    m_connections[0] = m_page->m_unitsChanged.connect([changed](int) { changed(); });
    m_connections[1] =
        m_page->m_geographicChanged.connect([changed](int, QWidget *) { changed(); });
    m_connections[2] = m_page->m_projectionChanged.connect(changed);
    return true;
}

void LdCDlgCurrentProjection::OnOK() {
    if (m_changed) {
        const int16_t vertical = m_page->SelectedVertUnits();
        const int16_t horizontal = m_page->SelectedHorizUnits();
        const bool agree = vertical == horizontal || horizontal == GM_PRJ_UNIT_UNKNOWN ||
                           horizontal == GM_PRJ_UNIT_ARC_DEGREES;
        if (!agree) {
            bool proceed = false;
            mfc::AskYesNo(2, "Your horizontal and vertical units are inconsistent. Continue?",
                          proceed);
            if (!proceed) {
                m_changed = false;
                return;
            }
        }
    }
    CDialogJUVL::OnOK();
    m_page->Apply();
}

} // namespace zyl
