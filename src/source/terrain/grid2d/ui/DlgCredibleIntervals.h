#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

namespace zyl {

// Chooses `credibleIntervalLevel`: one of six common levels or a custom one
// of up to two digits.
class CDlgCredibleIntervals : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 4598;
    enum : int {
        IDC_LEVEL_50 = 1001,
        IDC_LEVEL_80 = 1002,
        IDC_LEVEL_90 = 1003,
        IDC_LEVEL_95 = 1004,
        IDC_LEVEL_98 = 1005,
        IDC_LEVEL_99 = 1006,
        IDC_LEVEL_CUSTOM = 1007,
        IDC_CUSTOM_VALUE = 1008,
    };

    explicit CDlgCredibleIntervals(QWidget *parent = nullptr);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    // 0 ... 5 the six levels, 6 the custom one.
    int m_choice = 3;
    int m_custom = 95;
};

} // namespace zyl
