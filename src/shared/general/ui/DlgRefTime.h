#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "platform/mfc/COleDateTime.h"

class QDateEdit;
class QTimeEdit;

namespace zyl {

// "Reference Time": the user picks a date and a time.
class CDlgRefTime : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 3359;
    static constexpr int IDC_DATE = 17436;
    static constexpr int IDC_TIME = 17437;
    static constexpr int IDC_FRAME = 17438;

    CDlgRefTime();

    // Lets the user pick the date and time; a never-set value (year 1899)
    // starts at the current local time. After a cancel the value is what
    // the dialog opened with.
    void RunForTime(COleDateTime &time);

    COleDateTime m_time;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    QDateEdit *m_date;
    QTimeEdit *m_clock;
};

} // namespace zyl
