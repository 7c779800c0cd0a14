#pragma once
// The calculator project: one ordered list of calculators with a current
// position, and the lookups by kind and GUID that feature links use.
#include "Models/hydcalcs/HydCalcs.h"

#include <memory>
#include <string>
#include <vector>

namespace TarnwickProject {

class ETarnwickProject {
  public:
    using CalcList = std::vector<std::shared_ptr<HydCalcs::EHydCalcs>>;

    // Each appends one calculator of its kind with a fresh GUID and its
    // default name, made unique in the project by a blank and a number.
    void AddWeirCalc();
    void AddDetentionCalc();
    void AddCurbCalc();
    void AddChannelCalc();
    void AddLiningCalc();
    void AddRiprapCalc();
    void AddRationalCalc();
    // Nothing happens when no calculator has the GUID.
    void RenameCalcByGuid(const GUID &a_guid, const std::string &a_name);
    void RemoveCalcByGuid(const GUID &a_guid);
    // -1 when no calculator has the GUID.
    int FindCalcIndex(const GUID &a_guid) const;

    CalcList m_calcs;
    int m_currentCalc = -1;

  private:
    void AddCalc(int a_kind, const std::string &a_defaultName);
};

// The program's calculator project.
ETarnwickProject &GetProject();

// The project's calculators of the kind, in project order.
ETarnwickProject::CalcList GetCalcsOfKind(int a_kind);
// The last calculator with the GUID and the kind; empty when none.
std::shared_ptr<HydCalcs::EHydCalcs> FindCalcOfKind(const GUID &a_guid, int a_kind);

} // namespace TarnwickProject
