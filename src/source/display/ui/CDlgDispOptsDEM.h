#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/EDispOptsDEM.h"

// The "DEM" page of the Display Options dialog: DEM points, streams,
// watersheds, flow directions and accumulation, special cells, basin fills,
// contours and the rainfall, land use and soil type grids. The page edits
// its own copy; OK applies it and the three grid switches.
class CDlgDispOptsDEM : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 4658;
    static constexpr int kDisplayStepId = 1134;
    static constexpr int kMinAccumulationId = 1135;
    static constexpr int kUnitsLabelId = 18;
    static constexpr int kRainfallGridId = 1131;
    static constexpr int kLandUseGridsId = 1132;
    static constexpr int kSoilTypeGridsId = 1133;
    static constexpr int kChangeUnitsId = 1964;
    static constexpr int kAccumulationIntervalsId = 1116;
    static constexpr int kContourOptionsId = 1122;
    static constexpr int kAllOffId = 55;
    static constexpr int kAllOnId = 56;

    explicit CDlgDispOptsDEM(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOptsDEM &Record() const { return m_record; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    void ShowUnits();
    void OnChangeUnits();

    EDispOptsDEM m_record;
    int m_shownDisplayStep = 0;
};
