#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

namespace zyl {

// The About box: the program's build date in control 7.
class CAboutDlg : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 666;
    static constexpr int IDC_BUILD_DATE = 7;

    explicit CAboutDlg(QWidget *parent = nullptr);

  protected:
    bool OnInitDialog() override;
};

} // namespace zyl
