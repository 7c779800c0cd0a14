#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

// Confirms the scale of the bitmap that Edit > Copy To Clipboard renders;
// OK stores it, and whether to ask again, in the preferences.
class CDlgCopyToClipScale : public zyl::CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 521;
    static constexpr int IDC_SCALE = 2385;
    static constexpr int IDC_DONT_ASK = 1699;

    CDlgCopyToClipScale();

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(zyl::mfc::CDataExchange *pDX) override;
    void OnOK() override;

  private:
    double m_scale;
    bool m_dontAsk;
};
