#include "source/display/ui/CDlgDispOptsGIS.h"

#include "Shared1/latlon/GisSdkVerticalDisplay.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "source/display/ui/DDX_DispAtt.h"
#include "source/display/ui/dpDispOptsPageControls.h"
#include "source/terrain/tin/DisplayUnits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

CDlgDispOptsGIS::CDlgDispOptsGIS(QWidget *parent) : CPropertyPageJUVL("Shape Files", parent) {
    auto *layout = new QGridLayout(this);
    dpAddPageCheckBox(*this, *layout, 0, 0, 1123, "Points:");
    dpAddPageColourButton(*this, *layout, 0, 1, 2842, new zyl::CColorButtonPoint);
    dpAddPageCheckBox(*this, *layout, 1, 0, 21, "Lines:");
    dpAddPageColourButton(*this, *layout, 1, 1, 2843, new zyl::CColorButtonLine);
    dpAddPageCheckBox(*this, *layout, 2, 0, 18, "Polygons:");
    dpAddPageColourButton(*this, *layout, 2, 1, 2844, new zyl::CColorButtonLine);
    layout->addWidget(new QLabel("Selection color:"), 3, 0);
    layout->addWidget(Control(2845, new zyl::CColorButton), 3, 1);
    auto *rasters = new QGroupBox("Rasters");
    auto *rasterLayout = new QGridLayout(rasters);
    m_hillShading = Control(kHillShadingId, new zyl::CToggleBoxJUVL("Enable hill shading"));
    rasterLayout->addWidget(m_hillShading, 0, 0, 1, 2);
    rasterLayout->addWidget(new QLabel("Shader:"), 1, 0);
    rasterLayout->addWidget(Control(kShaderId, new zyl::CComboBoxJUVL), 1, 1);
    layout->addWidget(rasters, 4, 0, 1, 2);
}

void CDlgDispOptsGIS::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    DDX_DispAttPoint(pDX, 2842, 1123, m_record.m_pointatts);
    DDX_DispAttLine(pDX, 2843, 21, m_record.m_lineatts);
    DDX_DispAttLine(pDX, 2844, 18, m_record.m_polyatts);
    DDX_DispAttFill(pDX, 2845, -1, m_record.m_selectioncolor);
}

bool CDlgDispOptsGIS::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    auto *shaders = static_cast<zyl::CComboBoxJUVL *>(GetDlgItem(kShaderId));
    for (const char *name : {"Atlas Shader", "Color Ramp Shader", "Global Shader", "HSV Shader"})
        shaders->AddString(name);
    const GM_VerticalDisplayOptions_t options = GM_GetVerticalDisplayOptions();
    shaders->SetCurSel(shaders->findText(QString::fromStdString(options.mShaderName)));
    m_hillShading->setChecked(options.mHillShading != 0);
    return true;
}

void CDlgDispOptsGIS::OnOK() {
    CPropertyPageJUVL::OnOK();
    UpdateData(true);
    GM_VerticalDisplayOptions_t options = GM_GetVerticalDisplayOptions();
    options.mHillShading = m_hillShading->isChecked() ? 1 : 0;
    GM_SetVerticalDisplayOptions(options);
    const auto *shaders = static_cast<zyl::CComboBoxJUVL *>(GetDlgItem(kShaderId));
    if (shaders->GetCurSel() >= 0) {
        options = GM_GetVerticalDisplayOptions();
        options.mShaderName = shaders->currentText().toStdString();
        GM_SetVerticalDisplayOptions(options);
    }
    m_record.Apply();
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}
