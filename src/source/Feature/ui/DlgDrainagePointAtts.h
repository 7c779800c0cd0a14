#pragma once
// "Edit Drainage Point Attributes": links one drainage point to at most one
// weir, one detention basin and one curb inlet calculator of the calculator
// project, and creates, renames and deletes calculators of those kinds. The
// project changes at once; the point's links change only on OK.
#include "Models/hydcalcs/CalcGuids.h"
#include "Models/hydcalcs/CalcLinkRow.h"
#include "Shared1/mfc/controls/DialogJUVL.h"

#include <array>

struct fpointrec;

namespace zyl {
class CButtonJUVL;
class CComboBoxJUVL;
class CToggleBoxJUVL;
} // namespace zyl

namespace zyl::feature {

class CDlgDrainagePointAtts : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD_DRAINAGE_POINT_ATTS = 22054;
    // Per row (weir, detention basin, curb inlet): check box, combo box,
    // "New" and "Delete".
    static constexpr std::array<int, 3> IDC_ROW_CHECKS = {2669, 2671, 2673};
    static constexpr std::array<int, 3> IDC_ROW_COMBOS = {1752, 1753, 1754};
    static constexpr std::array<int, 3> IDC_ROW_NEW = {2691, 2693, 2695};
    static constexpr std::array<int, 3> IDC_ROW_DELETE = {2692, 2694, 2696};

    CDlgDrainagePointAtts(fpointrec *a_point, QWidget *a_parent);

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    // The row's combo box lists the calculators of its kind with the linked
    // one chosen; with editing, the chosen name's text is left unmarked.
    void FillRowCombo(int a_row, bool a_editing);
    void OnRowToggled(int a_row);

    fpointrec *m_point;
    EPointCalcGuids m_links;
    std::array<TarnwickProject::ECalcLinkRow, 3> m_rows;
    std::array<CToggleBoxJUVL *, 3> m_checks{};
    std::array<CComboBoxJUVL *, 3> m_combos{};
    std::array<CButtonJUVL *, 3> m_newButtons{};
    std::array<CButtonJUVL *, 3> m_deleteButtons{};
};

} // namespace zyl::feature

// Runs the dialog for the point; true when it ended with OK.
bool feRunDrainagePointAtts(fpointrec *a_point);
