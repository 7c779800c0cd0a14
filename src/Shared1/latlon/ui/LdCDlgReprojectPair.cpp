#include "Shared1/latlon/ui/LdCDlgReprojectPair.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/ui/LdCDlgProjection.h"
#include "Shared1/latlon/ui/LdPlaceProjectionPage.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/StaticJUVL.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zyl {

namespace {

QGroupBox *MakeReprojectGroup(LdCDlgReprojectPair &a_dialog, const char *a_title, int a_groupId,
                              int a_placeholderId, QWidget *a_setBox) {
    auto *group = a_dialog.Control(a_groupId, new QGroupBox(a_title));
    auto *layout = new QVBoxLayout(group);
    if (a_setBox)
        layout->addWidget(a_setBox);
    layout->addWidget(a_dialog.Control(a_placeholderId, new CStaticJUVL));
    return group;
}

} // namespace

LdCDlgReprojectPair::LdCDlgReprojectPair(const Layout &a_layout, QWidget *a_parent)
    : CDialogJUVL(a_layout.templateName, a_parent), m_layout(a_layout),
      m_left(std::make_unique<LdCDlgProjection>(this, false, true, true)),
      m_right(std::make_unique<LdCDlgProjection>(this, false, true, true)) {
    m_set = Control(a_layout.setId, new QCheckBox(a_layout.setText));
    auto *pages = new QHBoxLayout;
    pages->addWidget(MakeReprojectGroup(*this, a_layout.leftGroup, a_layout.leftGroupId,
                                        a_layout.leftPlaceholderId,
                                        a_layout.setOnLeft ? m_set : nullptr));
    pages->addWidget(MakeReprojectGroup(*this, a_layout.rightGroup, a_layout.rightGroupId,
                                        a_layout.rightPlaceholderId,
                                        a_layout.setOnLeft ? nullptr : m_set));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pages);
    layout->addLayout(MakeButtonRow({mfc::ID_HELP_BUTTON, mfc::IDOK, mfc::IDCANCEL}));
    connect(m_set, &QCheckBox::clicked, this,
            [this](bool a_ticked) { GuardedPage().EnableControls(!a_ticked); });
}

LdCDlgReprojectPair::~LdCDlgReprojectPair() {
    m_left.reset();
    m_right.reset();
}

bool LdCDlgReprojectPair::OnInitDialog() {
    LdPlaceProjectionPage(*this, *m_left, m_layout.leftPlaceholderId);
    LdPlaceProjectionPage(*this, *m_right, m_layout.rightPlaceholderId);
    GuardedPage().EnableControls(true);
    CDialogJUVL::OnInitDialog();
    setWindowTitle(m_layout.caption);
    return true;
}

void LdCDlgReprojectPair::OnOK() {
    for (LdCDlgProjection *page : {m_left.get(), m_right.get()})
        if (page->GetProjection().mProjSys == GM_PRJ_NONE && page->IsGlobalSelected())
            page->OnSetProjection();
    m_left->Apply();
    m_right->Apply();
    if (m_left->m_CoordinateSystem->IsGlobalProjection() !=
        m_right->m_CoordinateSystem->IsGlobalProjection()) {
        mfc::ShowMessage(3, m_layout.mixedRefusal);
        return;
    }
    CDialogJUVL::OnOK();
}

LdCDlgReprojectCurrent::LdCDlgReprojectCurrent(QWidget *a_parent)
    : LdCDlgReprojectPair({"ZYL_REPROJECT_CURRENT", "Reproject Current", "Current projection",
                           18311, 18312, "New projection", 18313, 18314, "Set", 18328, true,
                           "You cannot convert between local and global projections"},
                          a_parent) {
    LaRestoreSdkMessages();
}

LdCDlgReprojectCurrent::~LdCDlgReprojectCurrent() { LaSilenceSdkMessages(); }

LdCDlgReprojectObject::LdCDlgReprojectObject(QWidget *a_parent, const char *a_templateName)
    : LdCDlgReprojectPair({a_templateName, "Reproject Object", "Object projection", 18315, 18317,
                           "Project projection", 18316, 18318, "Set", 18330, false,
                           "You cannot convert between local and global projections."},
                          a_parent) {}

} // namespace zyl
