#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/EDispOptsTIN.h"

// The "TIN" page of the Display Options dialog: how vertices, triangles,
// edges, labels, contours, soil types and land uses of a TIN are drawn. The
// page edits its own copy; OK applies it.
class CDlgDispOptsTIN : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 4666;
    static constexpr int kContoursId = 1009;
    static constexpr int kContourOptionsId = 1020;
    static constexpr int kSoilTypeId = 1038;
    static constexpr int kLandUseId = 1040;
    static constexpr int kSoilTypeOptionsId = 2031;
    static constexpr int kLandUseOptionsId = 2030;
    static constexpr int kAllOffId = 55;
    static constexpr int kAllOnId = 56;

    explicit CDlgDispOptsTIN(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOptsTIN &Record() const { return m_record; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    void EnableContourOptions();
    void SetAllCheckBoxes(bool on);

    EDispOptsTIN m_record;
};
