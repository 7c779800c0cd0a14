#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/EDispOptsScatter.h"

namespace zyl {
class CToggleBoxJUVL;
}

// The "Scatter Point" page: how scatter sets are drawn. The page edits its
// own copy of the options; the contour settings of scatter sets it sets
// directly on OK.
class CDlgDispOptsScatter : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kSymbolsId = 1198;
    static constexpr int kNumbersId = 1200;
    static constexpr int kValuesId = 1202;
    static constexpr int kContoursId = 1199;
    static constexpr int kOptionsId = 1204;
    static constexpr int kRadiusLabelId = 2552;
    static constexpr int kRadiusId = 2553;
    static constexpr int kRadiusSpinId = 2554;
    static constexpr int kZMagLabelId = 2555;
    static constexpr int kZMagId = 2556;
    static constexpr int kAllOffId = 55;
    static constexpr int kAllOnId = 56;

    explicit CDlgDispOptsScatter(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOptsScatter &Record() const { return m_record; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    void EnableContourControls();
    void OnOptions();

    EDispOptsScatter m_record;
    zyl::CToggleBoxJUVL *m_contours;
};
