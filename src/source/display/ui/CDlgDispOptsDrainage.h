#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/EDispOptsDrainage.h"

// The "Drainage Data" page of the Display Options dialog: which basin data
// are written beside each basin, their text and fill, basin centroids, flow
// distance contours and flow patterns. The page edits its own copy; OK
// applies it and the runoff coefficient switch.
class CDlgDispOptsDrainage : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 4668;
    static constexpr int kRunoffCoefficientsId = 1076;
    static constexpr int kAllOffId = 55;
    static constexpr int kAllOnId = 56;

    explicit CDlgDispOptsDrainage(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOptsDrainage &Record() const { return m_record; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    EDispOptsDrainage m_record;
};
