#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

namespace zyl {

class CSliderCtrlJUVL;

// "Layer Transparency": a slider from 0 to 100 percent and a label showing
// its value. After OK the caller reads the chosen percentage.
class CDlgArcGISTransparency : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int kSliderId = 1000;
    static constexpr int kValueLabelId = 1001;

    // The percentage shown at start is limited to 0 to 100.
    explicit CDlgArcGISTransparency(int transparency, QWidget *parent = nullptr);

    int GetTransparency() const { return m_transparency; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    void ShowValue(int transparency);

    int m_transparency;
    CSliderCtrlJUVL *m_slider;
};

} // namespace zyl
