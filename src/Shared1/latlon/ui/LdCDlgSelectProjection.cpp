#include "Shared1/latlon/ui/LdCDlgSelectProjection.h"

#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/latlon/GisSdk.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/qt/TextConversion.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace zyl {

namespace {

constexpr int kIdChooserSystems = 18350;
constexpr int kIdChooserDatums = 18351;
constexpr int kIdChooserUnits = 18352;
constexpr int kIdChooserZones = 18353;
constexpr int kIdChooserLoadFile = 18354;
constexpr int kIdChooserFirstAttribute = 18360;

// Fills the list with the names and selects the entry of the code, else
// the first; answers the code selected (a_none for an empty list).
double FillChooserList(CComboBoxJUVL *a_list, const std::vector<GmNamedCode> &a_entries,
                       double a_code, double a_none) {
    a_list->clear();
    for (const GmNamedCode &entry : a_entries)
        a_list->AddString(entry.name);
    if (a_entries.empty())
        return a_none;
    const auto found = std::find_if(a_entries.begin(), a_entries.end(),
                                    [a_code](const GmNamedCode &e) { return e.code == a_code; });
    const int index = found == a_entries.end() ? 0 : int(found - a_entries.begin());
    a_list->SetCurSel(index);
    return a_entries[index].code;
}

double ChosenCode(const CComboBoxJUVL *a_list, const std::vector<GmNamedCode> &a_entries,
                  double a_none) {
    const int index = a_list->GetCurSel();
    return index >= 0 && index < int(a_entries.size()) ? a_entries[index].code : a_none;
}

bool HasZoneList(const GmProjectionInfo &a_system, int16_t a_attr) {
    return a_attr == GM_ATTR_ZONE && !a_system.mZones.empty();
}

} // namespace

LdCDlgSelectProjection::LdCDlgSelectProjection(const GmProjection &a_initial, QWidget *a_parent)
    : CDialogJUVL("ZYL_SELECT_PROJECTION", a_parent), m_projection(a_initial) {
    m_systems = Control(kIdChooserSystems, new CComboBoxJUVL);
    m_datums = Control(kIdChooserDatums, new CComboBoxJUVL);
    m_units = Control(kIdChooserUnits, new CComboBoxJUVL);
    m_zones = Control(kIdChooserZones, new CComboBoxJUVL);
    m_zoneLabel = new QLabel("Zone:");
    auto *form = new QFormLayout;
    form->addRow("Projection:", m_systems);
    form->addRow("Datum:", m_datums);
    form->addRow("Units:", m_units);
    form->addRow(m_zoneLabel, m_zones);
    m_attributes = new QFormLayout;
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(m_attributes);
    auto *load = Control(kIdChooserLoadFile, new CButtonJUVL("Load From File..."));
    layout->addWidget(load);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
    connect(m_systems, &QComboBox::activated, this, [this] { OnSystemChosen(); });
    connect(load, &QPushButton::clicked, this, [this] { OnLoadFile(); });
}

bool LdCDlgSelectProjection::OnInitDialog() {
    for (const GmProjectionInfo &system : GM_GetAvailableProjectionList())
        m_systems->AddString(system.mName);
    ShowProjection();
    CDialogJUVL::OnInitDialog();
    setWindowTitle("Select Projection");
    return true;
}

const GmProjectionInfo &LdCDlgSelectProjection::ChosenSystem() const {
    const auto &systems = GM_GetAvailableProjectionList();
    return systems[std::clamp(m_systems->GetCurSel(), 0, int(systems.size()) - 1)];
}

void LdCDlgSelectProjection::ShowProjection() {
    const auto &systems = GM_GetAvailableProjectionList();
    const auto found =
        std::find_if(systems.begin(), systems.end(), [this](const GmProjectionInfo &s) {
            return s.mProjSys == m_projection.mProjSys;
        });
    m_systems->SetCurSel(found == systems.end() ? 0 : int(found - systems.begin()));
    const GmProjectionInfo &system = ChosenSystem();
    FillChooserList(m_datums, system.mDatums, m_projection.mDatum, -1);
    FillChooserList(m_units, system.mUnits, m_projection.mUnit, m_projection.mUnit);
    FillChooserList(m_zones, system.mZones, GmAttrValue(m_projection, GM_ATTR_ZONE, 0), 0);
    m_zones->setVisible(!system.mZones.empty());
    m_zoneLabel->setVisible(!system.mZones.empty());

    while (m_attributes->rowCount() > 0)
        m_attributes->removeRow(0);
    m_attributeBoxes.clear();
    for (const GmNamedCode &attr : system.mAttrs) {
        const auto code = static_cast<int16_t>(attr.code);
        if (HasZoneList(system, code))
            continue;
        const int id = kIdChooserFirstAttribute + int(m_attributeBoxes.size());
        auto *box = Control(id, new CEditJUVLFloat);
        box->SetValue(GmAttrValue(m_projection, code, 0), -1);
        m_attributes->addRow(qt::ToQString(attr.name + ":"), box);
        m_attributeBoxes.emplace_back(code, box);
    }
}

void LdCDlgSelectProjection::OnSystemChosen() {
    // The datum, unit and attribute values carry over where the new system
    // has them.
    m_projection = RecordOfControls();
    m_projection.mProjSys = GM_GetAvailableProjectionList()[m_systems->GetCurSel()].mProjSys;
    ShowProjection();
}

void LdCDlgSelectProjection::OnLoadFile() {
    std::string folder, name;
    if (!zyl_filesystem::SelectFileToOpen("Load Projection File", folder, name,
                                          "Projection Files (*.prj)|*.prj|All Files (*.*)|*.*||",
                                          nullptr, false, zyl_filesystem::FileDialogBufferLength()))
        return;
    GmProjection loaded;
    if (GM_LoadProjectionFile((folder + name).c_str(), &loaded) != 0 ||
        loaded.mProjSys == GM_PRJ_NONE) {
        mfc::ShowMessage(3, "The file holds no projection that can be used: " + folder + name);
        return;
    }
    m_projection = loaded;
    ShowProjection();
}

GmProjection LdCDlgSelectProjection::RecordOfControls() const {
    const GmProjectionInfo &system = ChosenSystem();
    GmProjection record = GmMakeProjection(
        system.mProjSys, static_cast<int16_t>(ChosenCode(m_datums, system.mDatums, -1)),
        static_cast<int16_t>(ChosenCode(m_units, system.mUnits, m_projection.mUnit)));
    size_t box = 0;
    for (const GmNamedCode &attr : system.mAttrs) {
        if (record.mNumAttrs >= GM_MAX_PROJ_ATTR)
            break;
        const auto code = static_cast<int16_t>(attr.code);
        double value = 0;
        if (HasZoneList(system, code))
            value = ChosenCode(m_zones, system.mZones, 0);
        else if (box < m_attributeBoxes.size())
            value = m_attributeBoxes[box++].second->GetValue();
        record.mAttrList[record.mNumAttrs++] = {code, value};
    }
    return record;
}

void LdCDlgSelectProjection::OnOK() {
    const GmProjection record = RecordOfControls();
    std::vector<char> wkt(16384);
    if (GM_SaveProjectionToString(&record, wkt.data(), static_cast<uint32_t>(wkt.size()), 0) != 0) {
        mfc::ShowMessage(3, "This projection cannot be built. Check its datum, units and "
                            "parameters.");
        return;
    }
    m_projection = record;
    CDialogJUVL::OnOK();
}

} // namespace zyl
