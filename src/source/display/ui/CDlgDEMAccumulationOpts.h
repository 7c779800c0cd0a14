#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

// "DEM Accumulation Options": the colours and lower bounds of the five flow
// accumulation intervals. OK stores them as entered and counts the intervals
// in use.
class CDlgDEMAccumulationOpts : public zyl::CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 3361;
    // Row i (1 to 5): colour button 1262 + i, value edit 31 + i.
    static constexpr int kFirstColourId = 1263;
    static constexpr int kFirstValueId = 32;

    explicit CDlgDEMAccumulationOpts(QWidget *parent = nullptr);

  protected:
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;
};
