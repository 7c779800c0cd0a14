#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/EDispOptsRiver.h"

// The "1-D Hydraulic River " page: how the river schematic is drawn. The
// page edits its own copy; OK makes it the program's.
class CDlgDispOptsRiver : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kAllOffId = 55;
    static constexpr int kAllOnId = 56;

    explicit CDlgDispOptsRiver(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOptsRiver &Record() const { return m_record; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    EDispOptsRiver m_record;
};
