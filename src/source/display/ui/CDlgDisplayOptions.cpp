#include "source/display/ui/CDlgDisplayOptions.h"

#include "Shared1/fonts/Color4.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DataExchange.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/ListCtrlJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/TabDialogJUVL.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grLighting.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/mfc/ui/ColorButton.h"
#include "shared/view/vwViewTransform.h"
#include "source/Main/frameCurrentModule.h"
#include "source/Preferences/stZMagnificationPref.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDisplayOptionsPages.h"
#include "source/display/ui/CDlgDispOpts2DGrid.h"
#include "source/display/ui/CDlgDispOptsDEM.h"
#include "source/display/ui/CDlgDispOptsDisplayOrder.h"
#include "source/display/ui/CDlgDispOptsDrainage.h"
#include "source/display/ui/CDlgDispOptsDrawingGrid.h"
#include "source/display/ui/CDlgDispOptsGIS.h"
#include "source/display/ui/CDlgDispOptsHydro.h"
#include "source/display/ui/CDlgDispOptsLightingOpts.h"
#include "source/display/ui/CDlgDispOptsMap.h"
#include "source/display/ui/CDlgDispOptsRiver.h"
#include "source/display/ui/CDlgDispOptsScatter.h"
#include "source/display/ui/CDlgDispOptsTIN.h"
#include "source/display/ui/CDlgDispOptsTINDrain.h"
#include "source/display/ui/DDX_DispAtt.h"
#include "source/terrain/tin/DisplayUnits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

CDlgDisplayOptions::CDlgDisplayOptions(int startModule, QWidget *parent)
    : CDialogJUVL(kTemplateId, parent), m_startModule(startModule) {
    setWindowTitle("Display Options");
    SetResizable(true);
    auto *layout = new QGridLayout(this);

    m_pageList = Control(kPageListId, new zyl::CListCtrlJUVL);
    layout->addWidget(m_pageList, 0, 0);
    auto *options = new QGroupBox;
    auto *optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(Control(kAutoZMagId, new zyl::CToggleBoxJUVL("Auto z-mag")), 0, 0, 1,
                             2);
    optionsLayout->addWidget(new QLabel("Z magnification:"), 1, 0);
    m_zMagnification = Control(kZMagnificationId, new zyl::CEditJUVLFloat);
    optionsLayout->addWidget(m_zMagnification, 1, 1);
    const std::pair<int, const char *> colourButtons[] = {
        {kBackgroundColourId, "Background color:"},
        {kXorColourId, "Change XOR Color:"},
        {kInactiveCoverageColourId, "Change Inactive Coverage Color:"}};
    int row = 2;
    for (const auto &[id, label] : colourButtons) {
        optionsLayout->addWidget(new QLabel(label), row, 0);
        optionsLayout->addWidget(Control(id, new zyl::CColorButton), row++, 1);
    }
    m_existingDataOnly = Control(
        kExistingDataOnlyId, new zyl::CToggleBoxJUVL("Show option pages for existing data only"));
    optionsLayout->addWidget(m_existingDataOnly, row, 0, 1, 2);
    layout->addWidget(options, 1, 0);

    // Every area at one spot; the one of the selected entry is shown.
    for (int id = kFirstPageAreaId; id <= kLastPageAreaId; ++id) {
        auto *area = Control(id, new zyl::CTabDialogJUVL);
        layout->addWidget(area, 0, 1, 2, 1);
        m_pageAreas[id] = area;
    }
    m_pageAreas[kTinPageAreaId]->AddPage(new CDlgDispOptsTIN);
    m_pageAreas[kTinPageAreaId]->AddPage(new CDlgDispOptsTINDrain);
    m_pageAreas[3016]->AddPage(new CDlgDispOptsDEM);
    m_pageAreas[3015]->AddPage(new CDlgDispOptsDrainage);
    m_displayOrderPage = new CDlgDispOptsDisplayOrder;
    m_pageAreas[3021]->AddPage(m_displayOrderPage);
    m_pageAreas[3023]->AddPage(new CDlgDispOptsMap);
    m_pageAreas[3019]->AddPage(new CDlgDispOptsScatter);
    m_pageAreas[3020]->AddPage(new CDlgDispOpts2DGrid);
    m_pageAreas[3024]->AddPage(new CDlgDispOptsGIS);
    m_riverPage = new CDlgDispOptsRiver;
    m_pageAreas[3017]->AddPage(m_riverPage);
    m_hydroPage = new CDlgDispOptsHydro;
    m_pageAreas[3018]->AddPage(m_hydroPage);
    m_lightingPage = new CDlgDispOptsLightingOpts;
    m_pageAreas[3025]->AddPage(m_lightingPage);
    m_drawingGridPage = new CDlgDispOptsDrawingGrid;
    m_pageAreas[3026]->AddPage(m_drawingGridPage);
    // OK validates and applies the areas in this order, whichever was shown
    // first: the grid page's settings copy after the lighting page's.
    for (int id : {3014, 3016, 3015, 3017, 3018, 3021, 3019, 3020, 3023, 3024, 3025, 3026})
        RegisterPage(m_pageAreas[id]);
    layout->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL, zyl::mfc::ID_HELP_BUTTON}),
                      2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);

    // Without a graphics window the stored colour is all there is.
    if (zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent()) {
        m_backgroundColour = window->GetBackgroundColor();
        zyl::SetBackgroundColor(m_backgroundColour | 0xFF000000u);
    } else {
        m_backgroundColour = zyl::BackgroundColor().ToColorRef();
    }

    connect(m_pageList, &zyl::CListCtrlJUVL::Changed, this, [this] { ShowSelectedPage(); });
    connect(m_existingDataOnly, &QCheckBox::clicked, this,
            [this](bool checked) { FillPageList(checked); });
    connect(static_cast<zyl::CToggleBoxJUVL *>(GetDlgItem(kAutoZMagId)), &QCheckBox::clicked, this,
            [this] { OnAutoZMagClicked(); });
}

zyl::CTabDialogJUVL *CDlgDisplayOptions::PageArea(int id) const {
    const auto found = m_pageAreas.find(id);
    return found == m_pageAreas.end() ? nullptr : found->second;
}

void CDlgDisplayOptions::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_FloatEdit(pDX, kZMagnificationId, m_settings.m_zmag, -1);
    DDX_DisplayAttribute(pDX, kXorColourId, -1, g_xoratt);
    DDX_CheckBool(pDX, kAutoZMagId, m_settings.m_autozmag);
    DDX_DisplayAttribute(pDX, kInactiveCoverageColourId, -1, g_inactivecoverageatt);
    zyl::DDX_ColorButton(pDX, kBackgroundColourId, m_backgroundColour);
}

bool CDlgDisplayOptions::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    if (vwGetZMagnification() != stGetZMagnificationPref())
        stSetZMagnificationPref(vwGetZMagnification());
    m_zMagnification->SetValue(vwGetZMagnification(), -1);
    m_autoZMagnification = vwGetAutoZMagnification();
    static_cast<zyl::CToggleBoxJUVL *>(GetDlgItem(kAutoZMagId))->setChecked(m_autoZMagnification);
    m_zMagnification->setEnabled(!m_autoZMagnification);
    m_existingDataOnly->setChecked(dpShowExistingDataPagesOnly());
    FillPageList(dpShowExistingDataPagesOnly());
    return true;
}

void CDlgDisplayOptions::FillPageList(bool existingDataOnly) {
    const DispOptsPageList pages = dpListDisplayOptionsPages(dpGetDisplayOptionsDataPresence(),
                                                             existingDataOnly, m_startModule);
    const QSignalBlocker quiet(m_pageList);
    m_pageList->clear();
    for (const DispOptsPageEntry &entry : pages.entries)
        m_pageList->addItem(QString::fromStdString(entry.text));
    if (pages.selected >= 0)
        m_pageList->SelectItem(pages.selected, true);
    if (pages.tinDrainageInFront)
        m_pageAreas[kTinPageAreaId]->SelectTab(1);
    ShowSelectedPage();
}

void CDlgDisplayOptions::ShowSelectedPage() {
    for (auto &[id, area] : m_pageAreas)
        area->setVisible(false);
    const int selected = m_pageList->GetFirstSelectedItem();
    if (selected < 0)
        return;
    const int areaId = dpDisplayOptionsPageArea(m_pageList->item(selected)->text().toStdString());
    if (zyl::CTabDialogJUVL *area = PageArea(areaId))
        area->setVisible(true);
}

void CDlgDisplayOptions::OnAutoZMagClicked() {
    m_autoZMagnification = !m_autoZMagnification;
    m_zMagnification->setEnabled(!m_autoZMagnification);
}

void CDlgDisplayOptions::OnOK() {
    if (!UpdateData(true))
        return;
    const double zMagnification = m_zMagnification->GetValue();
    stSetZMagnificationPref(zMagnification);
    vwSetZMagnification(zMagnification);
    m_autoZMagnification = m_settings.m_autozmag;
    dpShowExistingDataPagesOnly() = m_existingDataOnly->isChecked();
    vwSetAutoZMagnification(m_autoZMagnification);
    RequestGraphicsRefresh();
    zyl::SetBackgroundColor((m_backgroundColour & 0x00FFFFFFu) | 0xFF000000u);
    grSetBackgroundColor(m_backgroundColour & 0x00FFFFFFu);
    CDialogJUVL::OnOK();
}

namespace {

void RenderCurrentGraphicsWindow() {
    if (zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent())
        window->Render();
}

} // namespace

void dpOpenDisplayOptions(int startModule) {
    CDlgDisplayOptions dialog(startModule);
    const bool confirmed = dialog.DoModal() == zyl::mfc::IDOK;
    RenderCurrentGraphicsWindow();
    if (!confirmed)
        return;
    // The grid page applied a whole settings copy after the lighting page.
    const EDispOptsSettings &lighting = dialog.LightingPage().Record();
    grSetLights(lighting.m_light != 0, lighting.m_smooth != 0, lighting.m_ambient,
                lighting.m_diffuse, {lighting.m_ptLightPos.x, lighting.m_ptLightPos.y}, false, 0.0,
                0, true, 0, nullptr);
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}

void dpOpenDisplayOptionsForModule() { dpOpenDisplayOptions(frameGetCurrentModule()); }
