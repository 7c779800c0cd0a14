#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <cstdint>

namespace zyl {

// Runs the options dialog; on OK the options and the outputs take the
// chosen values and the result is true.
bool dmRunDemSmoothingOptions(std::int32_t &a_filterSize, std::int32_t &a_iterations,
                              bool &a_storeCurrent, double &a_filterRatio, double &a_maxChange);

// The filter size, passes, change limit, centre weight and the storing of
// the elevations before smoothing.
class CDlgDEMSmoothingOpts : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 4570;
    enum : int {
        IDC_3X3 = 2401,
        IDC_5X5 = 2402,
        IDC_ITERATIONS = 2403,
        IDC_MAX_CHANGE = 2404,
        IDC_RATIO = 2405,
        IDC_STORE = 2406,
    };

    explicit CDlgDEMSmoothingOpts(QWidget *a_parent = nullptr);

  protected:
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    int m_filterIndex = 0;
};

} // namespace zyl

namespace zyl {

// DEM > Smooth: the options dialog, then the active DEM smoothed with them.
void dmRunSmoothCommand();

} // namespace zyl
