#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

namespace zyl {

// "File Formats": the format a dataset import or export uses, 0 "Generic
// scalar file", 1 "GRASS ASCII grid file", 2 "Arc/Info ASCII grid file".
class CDlgImportExportDataset : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 1142;
    static constexpr int IDC_GENERIC = 5;
    static constexpr int IDC_GRASS = 6;
    static constexpr int IDC_ARCINFO = 7;

    explicit CDlgImportExportDataset(int choice);

    // The checked button's index; unchanged when none is checked.
    int m_choice;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
};

} // namespace zyl

// Runs the dialog with the choice remembered from its last use (0 at first);
// OK remembers the new choice. The remembered choice is handed back either
// way; true for OK.
bool fnRunImportExportDatasetDialog(int &choice);
