#include "source/display/ui/CDlgDispOptsTINDrain.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "source/Main/FrameSenders.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/ui/DDX_DispAtt.h"
#include "source/display/ui/dpDispOptsPageControls.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

constexpr std::initializer_list<int> kTinDrainPageCheckIds = {1038, 1040, 1041, 1052, 1054, 1055};

} // namespace

CDlgDispOptsTINDrain::CDlgDispOptsTINDrain(QWidget *parent)
    : CPropertyPageJUVL(kTemplateId, parent) {
    SetTabTitle("TIN Drainage");
    auto *grid = new QGridLayout(this);
    dpAddPageCheckBox(*this, *grid, 0, 0, 1038, "Outlets");
    dpAddPageColourButton(*this, *grid, 0, 1, 1039, new zyl::CColorButtonPoint);
    dpAddPageCheckBox(*this, *grid, 1, 0, 1040, "Outlet Names");
    dpAddPageCheckBox(*this, *grid, 2, 0, 1041, "Stream Networks");
    dpAddPageColourButton(*this, *grid, 2, 1, 1042, new zyl::CColorButtonLine);
    dpAddPageCheckBox(*this, *grid, 3, 0, 1052, "Drainage Basin Boundaries");
    dpAddPageColourButton(*this, *grid, 3, 1, 1053, new zyl::CColorButtonLine);
    dpAddPageCheckBox(*this, *grid, 4, 0, 1054, "Fill Drainage Basins");
    dpAddPageCheckBox(*this, *grid, 5, 0, kBasinPatternsId, "Display Basin Patterns");
    const std::pair<int, const char *> colours[] = {{1062, "Pipe Color"},
                                                    {1066, "Downhill Overland Color"},
                                                    {1068, "Downhill Channel Color"},
                                                    {1070, "Uphill Overland Color"},
                                                    {1072, "Uphill Channel Color"}};
    int row = 6;
    for (const auto &[id, label] : colours) {
        grid->addWidget(new QLabel(label), row, 0);
        dpAddPageColourButton(*this, *grid, row++, 1, id, new zyl::CColorButton);
    }
    grid->addWidget(new QLabel("Number of triangles/flow path"), row, 0);
    grid->addWidget(Control(kFlowTrianglesId, new zyl::CEditJUVLInt), row++, 1);
    auto *allOff = Control(kAllOffId, new zyl::CButtonJUVL("All off"));
    auto *allOn = Control(kAllOnId, new zyl::CButtonJUVL("All on"));
    grid->addWidget(allOff, row, 0);
    grid->addWidget(allOn, row, 1);
    connect(allOff, &QPushButton::clicked, this,
            [this] { dpSetPageCheckBoxes(*this, kTinDrainPageCheckIds, false); });
    connect(allOn, &QPushButton::clicked, this,
            [this] { dpSetPageCheckBoxes(*this, kTinDrainPageCheckIds, true); });
}

void CDlgDispOptsTINDrain::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    DDX_DispAttPoint(pDX, 1039, 1038, m_record.m_terminiatt);
    DDX_DispAtt(pDX, -1, 1040, m_record.m_termininameatt);
    DDX_DispAttLine(pDX, 1042, 1041, m_record.m_channelnetworkatt);
    DDX_DispAttLine(pDX, 1053, 1052, m_record.m_drainageunitsatt);
    DDX_DispAtt(pDX, -1, 1054, m_record.m_filldrainageunitsatt);
    DDX_DispAtt(pDX, -1, kBasinPatternsId, m_record.m_displaydembasinpatterns);
    DDX_DispAttFill(pDX, 1062, -1, m_record.m_pipeatt);
    DDX_DispAttFill(pDX, 1066, -1, m_record.m_downoveratt);
    DDX_DispAttFill(pDX, 1068, -1, m_record.m_downchannelatt);
    DDX_DispAttFill(pDX, 1070, -1, m_record.m_upoveratt);
    DDX_DispAttFill(pDX, 1072, -1, m_record.m_upchannelatt);
    DDX_IntEdit(pDX, kFlowTrianglesId, m_record.m_numflowtris);
}

bool CDlgDispOptsTINDrain::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    static_cast<QCheckBox *>(GetDlgItem(kBasinPatternsId))->setChecked(g_displaytinbasinpatterns);
    auto *triangles = static_cast<zyl::CEditJUVLInt *>(GetDlgItem(kFlowTrianglesId));
    if (triangles->GetValue() < 1)
        triangles->SetValue(1);
    return true;
}

void CDlgDispOptsTINDrain::OnOK() {
    g_displaytinbasinpatterns = static_cast<QCheckBox *>(GetDlgItem(kBasinPatternsId))->isChecked();
    dispRefreshAll();
    dpSetDisplayFlag(0, true);
    UpdateData(true);
    m_record.Apply();
    CPropertyPageJUVL::OnOK();
}
