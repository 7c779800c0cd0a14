#include "Models/hydcalcs/CalcLinkRow.h"

#include "Shared1/util/EGuidHolder.h"

namespace TarnwickProject {

ECalcLinkRow::ECalcLinkRow(int a_kind, AddOperation a_add, zyl::EGuidHolder &a_holder)
    : m_kind(a_kind), m_add(a_add), m_holder(a_holder) {}

void ECalcLinkRow::SetOn(bool a_on) {
    m_on = a_on;
    GUID linked{};
    if (m_on && !(m_holder.GetGuid(linked) && FindCalcOfKind(linked, m_kind)))
        AddCalc();
}

int ECalcLinkRow::CalcNames(std::vector<std::string> &a_names) const {
    a_names.clear();
    GUID linked{};
    const bool hasLink = m_holder.GetGuid(linked);
    int selected = -1;
    for (const auto &calc : GetCalcsOfKind(m_kind)) {
        if (hasLink && HydCalcs::SameGuid(calc->GetGuid(), linked))
            selected = int(a_names.size());
        a_names.push_back(calc->GetName());
    }
    return selected;
}

void ECalcLinkRow::AddCalc() {
    ETarnwickProject &project = GetProject();
    (project.*m_add)();
    project.m_currentCalc = int(project.m_calcs.size()) - 1;
    m_holder.SetFromString(project.m_calcs.back()->GetGuidText());
}

void ECalcLinkRow::DeleteCalc() {
    GUID deleted{};
    if (!m_holder.GetGuid(deleted))
        return;
    const ETarnwickProject::CalcList calcs = GetCalcsOfKind(m_kind);
    if (calcs.size() < 2) {
        m_holder.Clear();
    } else {
        for (std::size_t i = 0; i < calcs.size(); ++i) {
            if (HydCalcs::SameGuid(calcs[i]->GetGuid(), deleted)) {
                m_holder.SetFromString(calcs[i == 0 ? 1 : i - 1]->GetGuidText());
                break;
            }
        }
    }
    GetProject().RemoveCalcByGuid(deleted);
}

void ECalcLinkRow::SelectCalc(int a_position) {
    const ETarnwickProject::CalcList calcs = GetCalcsOfKind(m_kind);
    if (a_position >= 0 && a_position < int(calcs.size()))
        m_holder.SetFromString(calcs[std::size_t(a_position)]->GetGuidText());
    else
        m_holder.Clear();
}

bool ECalcLinkRow::RenameCalc(const std::string &a_name) {
    GUID linked{};
    if (!m_holder.GetGuid(linked))
        return false;
    GetProject().RenameCalcByGuid(linked, a_name);
    return true;
}

void ECalcLinkRow::ClearIfOff() {
    if (!m_on)
        m_holder.Clear();
}

} // namespace TarnwickProject
