#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/EDispOptsHydro.h"

// The "Hydrologic Modeling" page: how the hydrologic tree and the
// hydrograph icons are drawn. The page edits its own copy; OK makes it the
// program's.
class CDlgDispOptsHydro : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kAllOffId = 55;
    static constexpr int kAllOnId = 56;

    explicit CDlgDispOptsHydro(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOptsHydro &Record() const { return m_record; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    EDispOptsHydro m_record;
};
