#include "source/display/ui/CDlgFilmLoopViewsPage.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ListBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/PropertySheetJUVL.h"
#include "Shared1/opengl/View.h"
#include "source/display/filmlooprec.h"
#include "source/display/flmFilmLoopWizard.h"
#include "source/display/ui/CDlgFilmLoopGenPage.h"
#include "source/display/ui/CDlgFilmLoopView.h"
#include "source/display/ui/CPshFilmLoop.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kViewsPageFirstSteps = 10;

} // namespace

CDlgFilmLoopViewsPage::CDlgFilmLoopViewsPage(QWidget *parent)
    : CPropertyPageJUVL(kTemplateId, parent) {
    setWindowTitle("Film Loop Setup - Multiple Views Options");
    auto *layout = new QVBoxLayout(this);
    auto *sequenceBox = new QGroupBox("Animation Sequence");
    auto *grid = new QGridLayout(sequenceBox);
    grid->addWidget(new QLabel("Initial View:"), 0, 0);
    grid->addWidget(new QLabel("Bearing:"), 1, 0);
    m_bearing = Control(kBearingId, new zyl::CEditJUVLFloat);
    grid->addWidget(m_bearing, 1, 1);
    grid->addWidget(new QLabel("Dip:"), 2, 0);
    m_dip = Control(kDipId, new zyl::CEditJUVLFloat);
    grid->addWidget(m_dip, 2, 1);
    grid->addWidget(new QLabel("Animation:"), 3, 0);
    m_views = Control(kViewListId, new zyl::CListBoxJUVL);
    grid->addWidget(m_views, 4, 0, 1, 3);
    auto *add = Control(kAddViewId, new zyl::CButtonJUVL("Add View..."));
    auto *remove = Control(kRemoveId, new zyl::CButtonJUVL("Remove"));
    grid->addWidget(add, 5, 0);
    grid->addWidget(remove, 5, 1);
    grid->addWidget(
        Control(kShowBearingDipId, new zyl::CToggleBoxJUVL("Display Bearing/Dip in each frame")), 6,
        0, 1, 3);
    layout->addWidget(sequenceBox);
    connect(add, &QPushButton::clicked, this, [this] { OnAddView(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnRemove(); });
}

bool CDlgFilmLoopViewsPage::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    const bool viewShown = vwHasCurrentView();
    m_bearing->SetRange(0.0, 360.0);
    m_bearing->SetValue(viewShown ? vwGetRotation() : 0.0, -1);
    m_dip->SetRange(-90.0, 90.0);
    m_dip->SetValue(viewShown ? vwGetTilt() : 0.0, -1);
    GetDlgItem(kShowBearingDipId)->hide();
    // Each wizard starts a new sequence.
    flmFilmLoop().views.clear();
    m_views->SetSmallFont(true);
    return true;
}

bool CDlgFilmLoopViewsPage::OnSetActive() {
    CPropertyPageJUVL::OnSetActive();
    SetWizardButtons(zyl::CPropertySheetJUVL::PSWIZB_BACK | zyl::CPropertySheetJUVL::PSWIZB_FINISH);
    return true;
}

void CDlgFilmLoopViewsPage::OnAddView() {
    std::vector<filmloopview> &views = flmFilmLoop().views;
    CDlgFilmLoopView dialog(this);
    if (views.empty()) {
        dialog.bearing = m_bearing->GetValue();
        dialog.dip = m_dip->GetValue();
        dialog.steps = kViewsPageFirstSteps;
    } else {
        dialog.bearing = views.back().bearing;
        dialog.dip = views.back().dip;
        dialog.steps = views.back().steps;
    }
    if (dialog.DoModal() != zyl::mfc::IDOK)
        return;
    views.push_back({dialog.steps, dialog.bearing, dialog.dip});
    m_views->addItem(QString::fromStdString(flmViewListLine(views.back())));
}

void CDlgFilmLoopViewsPage::OnRemove() {
    const int row = m_views->currentRow();
    std::vector<filmloopview> &views = flmFilmLoop().views;
    if (row < 0 || !m_views->item(row)->isSelected() || row >= static_cast<int>(views.size()))
        return;
    delete m_views->takeItem(row);
    views.erase(views.begin() + row);
}

int CDlgFilmLoopViewsPage::OnWizardBack() {
    SetWizardButtons(zyl::CPropertySheetJUVL::PSWIZB_NEXT);
    return CDlgFilmLoopGenPage::kTemplateId;
}

bool CDlgFilmLoopViewsPage::OnWizardFinish() {
    if (!flmTakeWizardPages(*this, {CDlgFilmLoopGenPage::kTemplateId, kTemplateId}))
        return false;
    filmlooprec &film = flmFilmLoop();
    film.initialBearing = m_bearing->GetValue();
    film.initialDip = m_dip->GetValue();
    return true;
}
