#pragma once
// The calculator rows of the dialogs that link a drainage feature to
// calculators of the calculator project: per row a check box, an editable
// combo box of the project's calculators of the row's kind, "New" and
// "Delete". The project changes at once; the subclass writes the working
// links to its feature on OK.
#include "Models/hydcalcs/CalcLinkRow.h"
#include "Shared1/mfc/controls/DialogJUVL.h"

#include <memory>
#include <vector>

namespace zyl {
class CButtonJUVL;
class CComboBoxJUVL;
class CToggleBoxJUVL;
class EGuidHolder;
} // namespace zyl

namespace zyl::feature {

struct CalcLinkRowSpec {
    int checkId;
    const char *label;
    int comboId;
    int newId;
    int deleteId;
    int kind;
    TarnwickProject::ECalcLinkRow::AddOperation add;
};

class CDlgCalcLinks : public CDialogJUVL {
    Q_OBJECT
  protected:
    CDlgCalcLinks(int a_templateId, const char *a_caption, QWidget *a_parent);

    // One row per spec, linked through the holder of the same position (the
    // subclass's working copy, which outlives the dialog's rows).
    void AddRows(const std::vector<CalcLinkRowSpec> &a_specs,
                 const std::vector<EGuidHolder *> &a_holders);
    // Rows whose holders hold a GUID start ticked.
    bool OnInitDialog() override;
    // Clears the links of the rows that are off; true when a row is on.
    bool ClearRowsOff();

  private:
    struct Row {
        TarnwickProject::ECalcLinkRow link;
        CToggleBoxJUVL *check;
        CComboBoxJUVL *combo;
        CButtonJUVL *newButton;
        CButtonJUVL *deleteButton;
        EGuidHolder *holder;
    };
    // Lists the calculators of the row's kind with the linked one chosen;
    // while typing, the chosen name's text is left unmarked.
    void FillRowCombo(Row &a_row, bool a_typing);
    void OnRowToggled(Row &a_row);

    std::vector<Row> m_rows;
};

// Puts the dialog's working links into the feature's record at OK: a copy
// when a row is on, no record otherwise.
template <class Links>
void StoreCalcLinks(std::shared_ptr<Links> &a_stored, bool a_anyOn, const Links &a_links) {
    if (!a_anyOn) {
        a_stored.reset();
        return;
    }
    if (!a_stored)
        a_stored = std::make_shared<Links>();
    *a_stored = a_links;
}

} // namespace zyl::feature
