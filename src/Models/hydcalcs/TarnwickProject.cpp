#include "Models/hydcalcs/TarnwickProject.h"

#include <algorithm>

namespace TarnwickProject {

void ETarnwickProject::AddWeirCalc() { AddCalc(HydCalcs::EHydCalcs::WEIR, "Weir"); }

void ETarnwickProject::AddDetentionCalc() {
    AddCalc(HydCalcs::EHydCalcs::DETENTION, "Detention Basin");
}

void ETarnwickProject::AddCurbCalc() { AddCalc(HydCalcs::EHydCalcs::CURB, "Curb Inlet"); }

void ETarnwickProject::AddChannelCalc() { AddCalc(HydCalcs::EHydCalcs::CHANNEL, "Channel"); }

void ETarnwickProject::AddLiningCalc() { AddCalc(HydCalcs::EHydCalcs::LINING, "Channel Lining"); }

void ETarnwickProject::AddRiprapCalc() { AddCalc(HydCalcs::EHydCalcs::RIPRAP, "Riprap"); }

void ETarnwickProject::AddRationalCalc() {
    AddCalc(HydCalcs::EHydCalcs::RATIONAL, "Rational Method");
}

void ETarnwickProject::AddCalc(int a_kind, const std::string &a_defaultName) {
    const auto taken = [this](const std::string &a_name) {
        return std::any_of(m_calcs.begin(), m_calcs.end(),
                           [&a_name](const auto &calc) { return calc->GetName() == a_name; });
    };
    std::string name = a_defaultName;
    for (int number = 2; taken(name); ++number)
        name = a_defaultName + " " + std::to_string(number);
    m_calcs.push_back(std::make_shared<HydCalcs::EHydCalcs>(a_kind, name));
}

void ETarnwickProject::RenameCalcByGuid(const GUID &a_guid, const std::string &a_name) {
    const int index = FindCalcIndex(a_guid);
    if (index >= 0)
        m_calcs[std::size_t(index)]->SetName(a_name);
}

void ETarnwickProject::RemoveCalcByGuid(const GUID &a_guid) {
    const int index = FindCalcIndex(a_guid);
    if (index >= 0)
        m_calcs.erase(m_calcs.begin() + index);
}

int ETarnwickProject::FindCalcIndex(const GUID &a_guid) const {
    for (std::size_t i = 0; i < m_calcs.size(); ++i)
        if (HydCalcs::SameGuid(m_calcs[i]->GetGuid(), a_guid))
            return int(i);
    return -1;
}

ETarnwickProject &GetProject() {
    static ETarnwickProject project;
    return project;
}

ETarnwickProject::CalcList GetCalcsOfKind(int a_kind) {
    ETarnwickProject::CalcList calcs;
    for (const auto &calc : GetProject().m_calcs)
        if (calc->GetKind() == a_kind)
            calcs.push_back(calc);
    return calcs;
}

std::shared_ptr<HydCalcs::EHydCalcs> FindCalcOfKind(const GUID &a_guid, int a_kind) {
    std::shared_ptr<HydCalcs::EHydCalcs> found;
    for (const auto &calc : GetProject().m_calcs)
        if (calc->GetKind() == a_kind && HydCalcs::SameGuid(calc->GetGuid(), a_guid))
            found = calc;
    return found;
}

} // namespace TarnwickProject
