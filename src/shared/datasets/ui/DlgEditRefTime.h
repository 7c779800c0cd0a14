#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "shared/datasets/reftimerec.h"

namespace zyl {

// The reference time of a record in one of five units; a change of unit
// converts the values, Cancel puts the record back as it was.
class CDlgEditRefTime : public CDialogJUVL {
  public:
    CDlgEditRefTime(reftimerec &record, QWidget *parent = nullptr);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void OnUnitChanged();
    void ArrangeForUnit(int unit);

    reftimerec &m_record;
    reftimerec m_saved;
    int m_previousUnit = 0;
    // Automatic until the first unit change, then 3.
    int m_hoursDecimals = -1;
};

} // namespace zyl

// Runs the dialog on the record; true when left with OK.
bool fnRunEditRefTimeDialog(reftimerec &record);
