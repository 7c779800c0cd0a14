#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "shared/datasets/Gages.h"

#include <list>

namespace zyl {

class CSpreadSheetJUVL;

// The gages in a spreadsheet (colour, name, x, y, z) with their display and
// interpolation settings. Cancel puts the gages back as they were, curves
// included.
class CDlgGages : public CDialogJUVL {
  public:
    explicit CDlgGages(QWidget *parent = nullptr);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void FillSpreadsheet();
    void ReadRowsBack();
    void OnCreateNew();
    void OnDelete();
    void OnImport();
    void OnExport();

    CSpreadSheetJUVL *m_sheet = nullptr;
    std::list<gagerec> m_backup;
    GageSettings m_settings;
};

} // namespace zyl

void gaRunGagesDialog();
