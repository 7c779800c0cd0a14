#include "source/display/ui/CDlgSelectEnclosingFeaturePolygons.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"

CDlgSelectEnclosingFeaturePolygons::CDlgSelectEnclosingFeaturePolygons(
    const std::vector<fpolyrec *> &candidates, QWidget *parent)
    : zyl::CDlgComboBox(parent), m_choice(candidates) {
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { OnSelChangeCandidates(); });
}

bool CDlgSelectEnclosingFeaturePolygons::OnInitDialog() {
    m_items = m_choice.EntryTexts();
    m_choice.Start();
    m_title = "Select Feature Polygon";
    m_prompt = "Select a feature polygon";
    m_selection = m_choice.HighlightedIndex();
    return zyl::CDlgComboBox::OnInitDialog();
}

void CDlgSelectEnclosingFeaturePolygons::OnSelChangeCandidates() {
    m_choice.Highlight(m_combo->GetCurSel());
}

void CDlgSelectEnclosingFeaturePolygons::OnOK() {
    m_choice.Accept(m_combo->GetCurSel());
    zyl::CDlgComboBox::OnOK();
}

void CDlgSelectEnclosingFeaturePolygons::OnCancel() {
    m_choice.Cancel();
    zyl::CDlgComboBox::OnCancel();
}

void seInstallEnclosingPolygonsChooser() {
    seEnclosingPolygonsChooserHook() = [](const std::vector<fpolyrec *> &candidates) {
        CDlgSelectEnclosingFeaturePolygons dialog(candidates, nullptr);
        dialog.DoModal();
    };
}
