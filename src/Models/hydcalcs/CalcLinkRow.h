#pragma once
// One row of a calculator link dialog: a calculator kind of the project and
// the holder that links a feature to one calculator of that kind. Changes to
// the project (new, deleted, renamed calculators) take effect at once; the
// holder is the dialog's working copy of the feature's link.
#include "Models/hydcalcs/TarnwickProject.h"

#include <string>
#include <vector>

namespace zyl {
class EGuidHolder;
}

namespace TarnwickProject {

class ECalcLinkRow {
  public:
    using AddOperation = void (ETarnwickProject::*)();

    ECalcLinkRow(int a_kind, AddOperation a_add, zyl::EGuidHolder &a_holder);

    bool IsOn() const { return m_on; }
    // Turning a row on links it to a new calculator unless its link names
    // one of the project's calculators of its kind; turning it off keeps
    // the link until ClearIfOff.
    void SetOn(bool a_on);
    // The names of the project's calculators of the row's kind; answers the
    // position of the linked one, -1 when none is linked.
    int CalcNames(std::vector<std::string> &a_names) const;
    // Appends a calculator of the kind, makes it current and links it.
    void AddCalc();
    // Removes the linked calculator, moving the link to a neighbour of the
    // same kind (the second for the first, else the one before) or clearing
    // it when it was the only one.
    void DeleteCalc();
    // Links the calculator at the position among those of the kind; a
    // position outside them clears the link.
    void SelectCalc(int a_position);
    // Renames the linked calculator; false, changing nothing, without a link.
    bool RenameCalc(const std::string &a_name);
    void ClearIfOff();

  private:
    int m_kind;
    AddOperation m_add;
    zyl::EGuidHolder &m_holder;
    bool m_on = false;
};

} // namespace TarnwickProject
