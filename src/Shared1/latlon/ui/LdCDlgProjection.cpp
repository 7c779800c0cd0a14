#include "Shared1/latlon/ui/LdCDlgProjection.h"

#include "Shared1/latlon/GisSdk.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaUnits.h"
#include "Shared1/latlon/ProjectionDescriptionLines.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/qt/TextConversion.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace zyl {

namespace {

constexpr int kPageLocalRadio = 18301;
constexpr int kPageGlobalRadio = 18302;
constexpr int kPageLocalUnitsBox = 1001;
constexpr int kPageSetProjection = 18304;
constexpr int kPageDescription = 1070;
constexpr int kPageHorizUnits = 18325;
constexpr int kPageVertDatum = 18326;
constexpr int kPageVertUnits = 18327;

// The chooser is asked again after an error; a chooser that keeps failing
// without showing itself must not hold the page for ever.
constexpr int kProjectionChooserTries = 10;
constexpr int kPageChooserCancelled = 18;

const char *const kProjectionPageUnitNames[] = {"Feet (U.S. Survey)", "Feet (International)",
                                                "Meters", "Inches", "Centimeters"};
const char *const kProjectionPageDatumNames[] = {"Local", "NGVD 29(US)", "NAVD 88(US)"};

void SelectPageUnitsIn(CComboBoxJUVL *a_list, int16_t a_code) {
    a_list->SetCurSel(LaSettingsUnitIndex(a_code));
}

} // namespace

LdCDlgProjection::LdCDlgProjection(QWidget *a_parent, bool a_sourcePage, bool a_allowLocal,
                                   bool a_allowGlobal, const char *a_templateName)
    : CControlPageJUVL(a_templateName, a_parent),
      m_CoordinateSystem(std::make_shared<LaCoordinateSystem>()), allowLocal(a_allowLocal),
      allowGlobal(a_allowGlobal), m_sourcePage(a_sourcePage) {
    m_chosenProjection = LaEmptyRecord();

    auto *horizontal = Control(18300, new QGroupBox("Horizontal"));
    auto *horizontalGrid = new QGridLayout(horizontal);
    m_localRadio = Control(kPageLocalRadio, new QRadioButton("Local projection"));
    m_globalRadio = Control(kPageGlobalRadio, new QRadioButton("Global projection"));
    auto *radios = new QButtonGroup(this);
    radios->addButton(m_localRadio);
    radios->addButton(m_globalRadio);
    m_localUnitsBox = Control(kPageLocalUnitsBox, new QCheckBox);
    m_horizUnitsList = Control(kPageHorizUnits, new CComboBoxJUVL);
    m_setProjection = Control(kPageSetProjection, new CButtonJUVL("Set Projection..."));
    m_setProjection->setEnabled(false);
    m_description = Control(kPageDescription, new QPlainTextEdit);
    m_description->setReadOnly(true);
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalGrid->addWidget(m_localRadio, 0, 0, 1, 3);
    auto *unitsRow = new QHBoxLayout;
    unitsRow->addSpacing(16);
    unitsRow->addWidget(m_localUnitsBox);
    unitsRow->addWidget(Control(18303, new QLabel("Units:")));
    unitsRow->addWidget(m_horizUnitsList, 1);
    horizontalGrid->addLayout(unitsRow, 1, 0, 1, 3);
    horizontalGrid->addWidget(m_globalRadio, 2, 0);
    horizontalGrid->addWidget(m_setProjection, 2, 1, 1, 2);
    horizontalGrid->addWidget(m_description, 3, 0, 1, 3);

    auto *vertical = Control(18307, new QGroupBox("Vertical"));
    auto *verticalGrid = new QGridLayout(vertical);
    m_vertDatumList = Control(kPageVertDatum, new CComboBoxJUVL);
    m_vertUnitsList = Control(kPageVertUnits, new CComboBoxJUVL);
    verticalGrid->addWidget(Control(18308, new QLabel("Projection:")), 0, 0);
    verticalGrid->addWidget(m_vertDatumList, 0, 1);
    verticalGrid->addWidget(Control(18309, new QLabel("Units:")), 1, 0);
    verticalGrid->addWidget(m_vertUnitsList, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(horizontal);
    layout->addWidget(vertical);

    connect(m_localRadio, &QRadioButton::clicked, this, [this] { OnRadio(kPageLocalRadio); });
    connect(m_globalRadio, &QRadioButton::clicked, this, [this] { OnRadio(kPageGlobalRadio); });
    connect(m_localUnitsBox, &QCheckBox::clicked, this, [this] { OnUnitsBox(); });
    connect(m_setProjection, &QPushButton::clicked, this, [this] { OnSetProjection(); });
    // Only the user's choices count, as with the lists' own change
    // notifications; the page's own selections change no member.
    connect(m_horizUnitsList, &QComboBox::activated, this,
            [this] { OnListChanged(kPageHorizUnits); });
    connect(m_vertDatumList, &QComboBox::activated, this,
            [this] { OnListChanged(kPageVertDatum); });
    connect(m_vertUnitsList, &QComboBox::activated, this,
            [this] { OnListChanged(kPageVertUnits); });
}

LdCDlgProjection::~LdCDlgProjection() = default;

bool LdCDlgProjection::OnInitDialog() {
    CControlPageJUVL::OnInitDialog();
    for (const char *name : kProjectionPageUnitNames) {
        m_horizUnitsList->AddString(name);
        m_vertUnitsList->AddString(name);
    }
    for (const char *name : kProjectionPageDatumNames)
        m_vertDatumList->AddString(name);
    m_description->setPlainText("Not Set");

    LaCoordinateSystem &system = *m_CoordinateSystem;
    if (m_hideLocalUnitsBox) {
        m_localUnitsBox->hide();
        m_localUnitsBox->setChecked(true);
    }
    if (system.GetProjected() && !system.IsGlobalProjection())
        m_localUnitsBox->setChecked(true);

    const GmProjection projection = GetProjection();
    if (projection.mProjSys != GM_PRJ_NONE)
        ShowDescription(false);
    if (!allowLocal || (system.IsGlobalProjection() && projection.mProjSys != GM_PRJ_NONE)) {
        m_globalRadio->setChecked(true);
        m_setProjection->setEnabled(true);
        m_horizUnitsList->setEnabled(false);
        m_localUnitsBox->setEnabled(false);
        m_chosenProjection = projection;
        m_projectionChosen = true;
        if (projection.mProjSys == GM_PRJ_NONE) {
            system.SetProjection(
                GmMakeProjection(GM_PRJ_GEO, GM_DATUM_NAD83, GM_PRJ_UNIT_ARC_DEGREES));
            OnSetProjection();
        } else {
            system.SetProjection(projection);
        }
        ShowDescription(true);
        m_vertDatumList->SetCurSel(system.VertDatum());
        SelectPageUnitsIn(m_vertUnitsList, system.VertUnits());
        m_vertDatum = system.VertDatum();
        m_vertUnits = system.VertUnits();
        if (projection.mProjSys == GM_PRJ_GEO)
            ReportGeographic(true);
    } else {
        m_localRadio->setChecked(true);
        m_localUnits = system.HorizUnits();
        SelectPageUnitsIn(m_horizUnitsList, m_localUnits);
        SelectLocalDatum();
        m_vertDatumList->setEnabled(false);
        m_vertUnits = system.VertUnits();
        SelectPageUnitsIn(m_vertUnitsList, m_vertUnits);
    }
    m_localRadio->setText("No projection");
    EnableControls(false);
    return true;
}

void LdCDlgProjection::OnRadio(int a_id) {
    LaCoordinateSystem &system = *m_CoordinateSystem;
    if (a_id == kPageLocalRadio && !allowLocal && !localRefusal.empty()) {
        mfc::ShowMessage(3, localRefusal);
        m_globalRadio->setChecked(true);
        return;
    }
    if (a_id == kPageGlobalRadio && !allowGlobal && !globalRefusal.empty()) {
        mfc::ShowMessage(3, globalRefusal);
        m_localRadio->setChecked(true);
        return;
    }
    m_projectionChanged();
    if (a_id == kPageLocalRadio) {
        if (IsLocalUnitsBoxTicked())
            system.SetLocal(m_localUnits);
        else
            system.SetUndefined();
        SelectPageUnitsIn(m_horizUnitsList, m_localUnits);
        SelectLocalDatum();
        m_projectionChosen = false;
        if (m_geographic)
            ReportGeographic(false);
    } else {
        GmProjection projection = GetProjection();
        if (projection.mProjSys == GM_PRJ_NONE) {
            OnSetProjection();
            int16_t units = system.HorizUnits();
            if (units != GM_PRJ_UNIT_US_FEET && units != GM_PRJ_UNIT_METERS &&
                units != LA_UNIT_INTL_FEET)
                units = GM_PRJ_UNIT_METERS;
            system.SetVertUnits(units);
            m_vertUnits = units;
            SelectPageUnitsIn(m_vertUnitsList, units);
        } else {
            const int16_t unit = LaValidUnitForProjection(projection);
            const bool replaced = unit != projection.mUnit;
            projection.mUnit = unit;
            m_projectionChosen = true;
            system.SetProjection(projection);
            m_chosenProjection = projection;
            if (replaced)
                ShowDescription(true);
        }
    }
    EnableControls(false);
}

void LdCDlgProjection::OnUnitsBox() { EnableControls(false); }

void LdCDlgProjection::OnSetProjection() {
    const GmProjection initial = GetProjection();
    int result = -1;
    for (int tries = 0;
         tries < kProjectionChooserTries && result != 0 && result != kPageChooserCancelled; ++tries)
        result = GM_SelectProjectionEx(&m_chosenProjection, &initial, nullptr, 1, 0);
    if (result != 0)
        m_chosenProjection.mProjSys = GM_PRJ_NONE;

    if (m_chosenProjection.mProjSys == GM_PRJ_NONE && initial.mProjSys == GM_PRJ_NONE) {
        m_projectionChosen = false;
        m_localRadio->setChecked(true);
        OnRadio(kPageLocalRadio);
        return;
    }
    m_vertDatumList->setEnabled(true);
    m_projectionChosen = true;
    if (m_chosenProjection.mProjSys == GM_PRJ_NONE)
        m_chosenProjection = initial;
    m_CoordinateSystem->SetProjection(m_chosenProjection);
    ShowDescription(true);
    const bool geographic = m_chosenProjection.mProjSys == GM_PRJ_GEO;
    if (geographic != m_geographic)
        ReportGeographic(geographic);
    m_projectionChanged();
    EnableControls(false);
}

void LdCDlgProjection::EnableControls(bool a_disableAll) {
    if (!IsInitialised())
        return;
    const bool local = m_localRadio->isChecked();
    const bool units = IsLocalUnitsBoxTicked();
    const bool on = !a_disableAll;
    m_localRadio->setEnabled(on && allowLocal);
    m_globalRadio->setEnabled(on && allowGlobal);
    m_localUnitsBox->setEnabled(on && local);
    m_vertDatumList->setEnabled(on && !local);
    m_vertUnitsList->setEnabled(on && (!local || units));
    m_horizUnitsList->setEnabled(on && local && units);
    m_setProjection->setEnabled(on && !local);
}

void LdCDlgProjection::Apply() {
    LaCoordinateSystem &system = *m_CoordinateSystem;
    if (m_projectionChosen) {
        system.SetProjection(m_chosenProjection);
        if (m_chosenProjection.mProjSys != GM_PRJ_NONE) {
            std::vector<char> wkt(16384);
            if (GM_SaveProjectionToString(&m_chosenProjection, wkt.data(),
                                          static_cast<uint32_t>(wkt.size()), 0) != 0)
                mfc::ShowMessage(2, "Couldn't save projection to file.");
        }
    } else if (IsLocalUnitsBoxTicked()) {
        system.SetLocal(m_localUnits);
    } else {
        system.SetUndefined();
    }
    system.SetVertUnits(m_vertUnits);
    system.SetVertDatum(m_vertDatum);
}

GmProjection LdCDlgProjection::GetProjection() const {
    GmProjection projection;
    m_CoordinateSystem->GetProjection(projection);
    return projection;
}

bool LdCDlgProjection::IsGlobalSelected() const { return m_globalRadio->isChecked(); }

int16_t LdCDlgProjection::SelectedVertUnits() const {
    return LaSettingsUnitCode(m_vertUnitsList->GetCurSel());
}

int16_t LdCDlgProjection::SelectedHorizUnits() const {
    if (m_CoordinateSystem->IsGlobalProjection())
        return m_CoordinateSystem->HorizUnits();
    if (IsLocalUnitsBoxTicked())
        return LaSettingsUnitCode(m_horizUnitsList->GetCurSel());
    return GM_PRJ_UNIT_UNKNOWN;
}

int32_t LdCDlgProjection::VertDatum() const { return m_CoordinateSystem->VertDatum(); }

int16_t LdCDlgProjection::VertUnits() const { return m_CoordinateSystem->VertUnits(); }

void LdCDlgProjection::OnListChanged(int a_id) {
    if (a_id == kPageHorizUnits) {
        m_localUnits = LaSettingsUnitCode(m_horizUnitsList->GetCurSel());
        m_CoordinateSystem->SetLocal(m_localUnits);
        m_unitsChanged(1);
    } else if (a_id == kPageVertUnits) {
        m_vertUnits = LaSettingsUnitCode(m_vertUnitsList->GetCurSel());
        m_unitsChanged(2);
    } else {
        m_vertDatum = m_vertDatumList->GetCurSel();
    }
}

void LdCDlgProjection::ShowDescription(bool a_wrapped) {
    std::string text = m_CoordinateSystem->ProjectionDescription(false);
    if (a_wrapped)
        text = LaWrapProjectionDescription(text, m_description->viewport()->width() / 2 - 1);
    m_description->setPlainText(qt::ToQString(text).replace("\r\n", "\n"));
}

void LdCDlgProjection::SelectLocalDatum() {
    // A system without projection has no vertical datum; the choice shown
    // and the one applied stay the same.
    m_vertDatumList->SetCurSel(LAVERT_NOVERT);
    m_vertDatum = LAVERT_NOVERT;
}

void LdCDlgProjection::ReportGeographic(bool a_geographic) {
    m_geographic = a_geographic;
    m_geographicChanged(a_geographic ? 1 : 0, this);
}

bool LdCDlgProjection::IsLocalUnitsBoxTicked() const { return m_localUnitsBox->isChecked(); }

} // namespace zyl
