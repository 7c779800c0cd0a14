#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/EDispOptsTINDrain.h"

// The "TIN Drainage" page of the Display Options dialog: outlets, streams,
// basins, pipes and traced flow paths of a TIN's drainage analysis. The
// page edits its own copy; OK applies it.
class CDlgDispOptsTINDrain : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 4667;
    static constexpr int kBasinPatternsId = 1055;
    static constexpr int kFlowTrianglesId = 1060;
    static constexpr int kAllOffId = 55;
    static constexpr int kAllOnId = 56;

    explicit CDlgDispOptsTINDrain(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOptsTINDrain &Record() const { return m_record; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    EDispOptsTINDrain m_record;
};
